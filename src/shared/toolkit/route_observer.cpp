#include "shared/toolkit/route_observer.h"

#include "shared/toolkit/route_navigator.h"

namespace norvek::toolkit {

RouteNavigator* RouteObserver::navigator() const { return navigator_.data(); }

}  // namespace norvek::toolkit
