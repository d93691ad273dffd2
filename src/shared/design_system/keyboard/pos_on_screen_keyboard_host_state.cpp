#include "pos_on_screen_keyboard_host_state.h"

#include "pos_keyboard_size.h"
#include "pos_on_screen_keyboard_excluded.h"
#include "shared/design_system/dialogs/pos_keyboard_inset_scope.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace norvek::ds {

namespace {

bool isTextField(const QQuickItem* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

}  // namespace

PosOnScreenKeyboardHostState::PosOnScreenKeyboardHostState(QObject* parent)
    : QObject(parent), preferences_(&PosDisplayPreferences::current()) {
    connect(&keyboard_, &PosOnScreenKeyboard::insertRequested, this, &PosOnScreenKeyboardHostState::insert);
    connect(&keyboard_, &PosOnScreenKeyboard::backspaceRequested, this, &PosOnScreenKeyboardHostState::backspace);
    connect(&keyboard_, &PosOnScreenKeyboard::enterRequested, this, &PosOnScreenKeyboardHostState::enter);
    connect(&keyboard_, &PosOnScreenKeyboard::previousRequested, this, [this] { moveFocus(false); });
    connect(&keyboard_, &PosOnScreenKeyboard::nextRequested, this, [this] { moveFocus(true); });
    connect(&keyboard_, &PosOnScreenKeyboard::closeRequested, this, &PosOnScreenKeyboardHostState::close);
    connect(&keyboard_, &PosOnScreenKeyboard::symbolsChanged, this, [this](bool symbols) {
        symbols_ = symbols;
        emit sizeChanged();
        revealActiveField();
    });
    setPreferences(preferences_);
}

void PosOnScreenKeyboardHostState::setPreferences(PosDisplayPreferences* preferences) {
    if (preferences_) disconnect(preferences_, nullptr, this, nullptr);
    preferences_ = preferences;
    if (!preferences_) return;
    connect(preferences_, &PosDisplayPreferences::keyboardSizesChanged, this, [this] {
        emit sizeChanged();
        revealActiveField();
    });
    connect(preferences_, &PosDisplayPreferences::onScreenKeyboardEnabledChanged, this, [this] {
        if (preferences_->onScreenKeyboardEnabled()) {
            syncFocusedField();
            return;
        }
        // Typing goes on without a break on the platform keyboard.
        const bool hadField = field_ != nullptr;
        setActiveField(nullptr);
        if (hadField) QGuiApplication::inputMethod()->show();
    });
}

void PosOnScreenKeyboardHostState::setHost(QQuickItem* host) {
    if (host_ == host) return;
    if (host_) disconnect(host_, nullptr, this, nullptr);
    host_ = host;
    if (host_) {
        connect(host_, &QQuickItem::windowChanged, this, &PosOnScreenKeyboardHostState::watchWindow);
        connect(host_, &QQuickItem::widthChanged, this, &PosOnScreenKeyboardHostState::sizeChanged);
        connect(host_, &QQuickItem::heightChanged, this, [this] {
            emit sizeChanged();
            revealActiveField();
        });
    }
    watchWindow();
    emit hostChanged();
    emit sizeChanged();
}

void PosOnScreenKeyboardHostState::adoptInsetScope(QQuickItem* scope, QQuickItem* content) {
    if (!host_ || !content) return;
    if (!scope) scope = new PosKeyboardInsetScope(host_);
    scope_ = scope;
    content_ = content;
    scope->setParentItem(host_);
    content->setParentItem(scope);
    const auto fit = [this] {
        if (!host_) return;
        for (QQuickItem* item : {scope_.data(), content_.data()}) {
            if (item) item->setSize(host_->size());
        }
        if (scope_) scope_->setProperty("coveredHeight", insetHeight());
    };
    connect(this, &PosOnScreenKeyboardHostState::sizeChanged, scope, fit);
    connect(this, &PosOnScreenKeyboardHostState::activeChanged, scope, fit);
    fit();
}

void PosOnScreenKeyboardHostState::watchWindow() {
    QQuickWindow* window = host_ ? host_->window() : nullptr;
    if (window_ == window) return;
    disconnect(focusConnection_);
    window_ = window;
    if (window_) {
        focusConnection_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, [this] {
            if (!movingFocus_) syncFocusedField();
        });
    }
    syncFocusedField();
}

bool PosOnScreenKeyboardHostState::isEligible(QQuickItem* item, bool requireFocus) const {
    if (!isTextField(item) || !item->window() || item->window() != window_.data()) return false;
    if (requireFocus && !item->hasActiveFocus()) return false;
    if (!item->isEnabled()) return false;
    if (item->property("readOnly").toBool()) return false;
    if (PosOnScreenKeyboardExcluded::appliesTo(item)) return false;
    return item->isVisible() && item->width() > 0 && item->height() > 0;
}

void PosOnScreenKeyboardHostState::syncFocusedField() {
    if (!host_) return;
    QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
    const bool enabled = preferences_ && preferences_->onScreenKeyboardEnabled();
    QQuickItem* candidate = enabled && isEligible(focused) ? focused : nullptr;
    if (candidate != field_) {
        setActiveField(candidate);
        if (candidate) revealActiveField();
    }
    if (candidate) hidePlatformKeyboard();
}

void PosOnScreenKeyboardHostState::setActiveField(QQuickItem* field) {
    field_ = field;
    const PosKeyboardType type = field ? PosKeyboardType::ofField(field) : PosKeyboardType{};
    // A new type, or a hidden keyboard, starts again on letters; two text fields keep symbols.
    if (!field || type != lastType_) {
        lastType_ = type;
        symbols_ = false;
        keyboard_.setKeyboardType(PosKeyboardType{});
        keyboard_.setKeyboardType(type);
    }
    keyboard_.setCanNavigate(hasOtherEligibleEditable());
    emit activeChanged();
    emit sizeChanged();
}

void PosOnScreenKeyboardHostState::hidePlatformKeyboard() {
    QGuiApplication::inputMethod()->hide();
    QTimer::singleShot(0, this, [this, field = field_] {
        if (field && field == field_) QGuiApplication::inputMethod()->hide();
    });
}

PosKeyboardLayout PosOnScreenKeyboardHostState::layout() const {
    if (lastType_.isNumeric()) return PosKeyboardLayout::numeric;
    return symbols_ ? PosKeyboardLayout::symbols : PosKeyboardLayout::letters;
}

QSizeF PosOnScreenKeyboardHostState::keyboardSize() const {
    const QSizeF viewport = host_ ? host_->size() : QSizeF();
    const auto current = layout();
    if (dragged_.contains(current))
        return PosKeyboardSize::clamp(dragged_[current], lastType_, symbols_, viewport, true);
    if (preferences_ && preferences_->keyboardSizes().contains(current)) {
        return PosKeyboardSize::clamp(preferences_->keyboardSizes()[current], lastType_, symbols_, viewport, true);
    }
    return PosKeyboardSize::clamp(PosKeyboardSize::defaultSize(lastType_, symbols_), lastType_, symbols_, viewport,
                                  false);
}

void PosOnScreenKeyboardHostState::applyEdit(const QString& commit, int replaceFrom, int replaceLength) {
    // Delivered like the platform keyboard's text, so the field's validator, length limit and
    // change handlers apply.
    // The replaced range is given relative to a collapsed caret at its end; a live selection
    // would be removed on top of it.
    const int cursor = replaceFrom + replaceLength;
    field_->setProperty("cursorPosition", cursor);
    QInputMethodEvent event(QString(), {});
    event.setCommitString(commit, replaceFrom - cursor, replaceLength);
    QCoreApplication::sendEvent(field_, &event);
}

void PosOnScreenKeyboardHostState::insert(const QString& text) {
    if (!field_) return;
    const int length = field_->property("length").toInt();
    int start = field_->property("selectionStart").toInt();
    int end = field_->property("selectionEnd").toInt();
    if (start < 0 || end < 0) start = end = length;
    applyEdit(text, start, end - start);
}

void PosOnScreenKeyboardHostState::backspace() {
    if (!field_) return;
    const int start = field_->property("selectionStart").toInt();
    const int end = field_->property("selectionEnd").toInt();
    if (start >= 0 && end > start) {
        applyEdit(QString(), start, end - start);
        return;
    }
    const int caret = field_->property("cursorPosition").toInt();
    if (caret <= 0) return;
    // One press removes a whole user-perceived character (an emoji of several code points).
    const QString text = field_->property("text").toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(caret);
    const int from = std::clamp(int(finder.toPreviousBoundary()), 0, caret);
    applyEdit(QString(), from, caret - from);
}

void PosOnScreenKeyboardHostState::enter() {
    if (!field_) return;
    if (field_->inherits("QQuickTextInput")) {
        moveFocus(true, true);
    } else {
        insert(QStringLiteral("\n"));
    }
}

void PosOnScreenKeyboardHostState::moveFocus(bool forward, bool closeWhenUnavailable) {
    if (!field_) return;
    QPointer<QQuickItem> origin = field_;
    movingFocus_ = true;
    QQuickItem* current = origin;
    QSet<QQuickItem*> visited{origin.data()};
    for (int step = 0; step < kMaxFocusSteps; ++step) {
        QQuickItem* next = current->nextItemInFocusChain(forward);
        if (!next || next == current || visited.contains(next)) break;
        visited.insert(next);
        current = next;
        if (isEligible(next, false)) {
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            movingFocus_ = false;
            setActiveField(next);
            hidePlatformKeyboard();
            revealActiveField();
            return;
        }
    }
    movingFocus_ = false;
    if (!origin) return;
    origin->forceActiveFocus();
    if (closeWhenUnavailable)
        completeAndClose();
    else
        syncFocusedField();
}

bool PosOnScreenKeyboardHostState::hasOtherEligibleEditable() const {
    if (!field_) return false;
    QQuickItem* current = field_;
    QSet<QQuickItem*> visited{current};
    for (int step = 0; step < kMaxFocusSteps * 10; ++step) {
        QQuickItem* next = current->nextItemInFocusChain(true);
        if (!next || visited.contains(next)) return false;
        if (isEligible(next, false)) return true;
        visited.insert(next);
        current = next;
    }
    return false;
}

void PosOnScreenKeyboardHostState::completeAndClose() {
    if (!field_) return;
    // The field's own action, as the platform keyboard's action key would run it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field_, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field_, &release);
    setActiveField(nullptr);
}

void PosOnScreenKeyboardHostState::close() {
    if (field_) field_->setFocus(false);
    setActiveField(nullptr);
    QGuiApplication::inputMethod()->hide();
}

qreal PosOnScreenKeyboardHostState::keyboardTopInScene() const {
    if (!host_) return 0;
    const QPointF bottom = host_->mapToScene(QPointF(0, host_->height()));
    return bottom.y() - kBottomGap - keyboardHeight();
}

void PosOnScreenKeyboardHostState::revealActiveField() {
    if (!field_ || !host_) return;
    // The decorated field (label, border, support line) when one draws around the input.
    QQuickItem* target = field_;
    for (QQuickItem* it = field_->parentItem(); it; it = it->parentItem()) {
        if (it->property("posFieldDecoration").toBool()) {
            target = it;
            break;
        }
        if (it->inherits("QQuickFlickable")) break;
    }
    const qreal keyboardTop = keyboardTopInScene();
    for (QQuickItem* it = target->parentItem(); it; it = it->parentItem()) {
        if (!it->inherits("QQuickFlickable")) continue;
        const QRectF wanted = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()))
                                  .adjusted(0, -kRevealMargin, 0, kRevealMargin);
        const QRectF view = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
        const qreal visibleBottom = std::min(view.bottom(), keyboardTop);
        qreal shift = 0;
        if (wanted.bottom() > visibleBottom) shift = wanted.bottom() - visibleBottom;
        if (wanted.top() - shift < view.top()) shift = wanted.top() - view.top();
        if (shift == 0) continue;
        const qreal contentY = it->property("contentY").toReal();
        const qreal maxY = std::max(
            0.0, it->property("contentHeight").toReal() - it->height() + kBottomGap + keyboardHeight() + kRevealMargin);
        it->setProperty("contentY", std::clamp(contentY + shift, 0.0, maxY));
    }
}

void PosOnScreenKeyboardHostState::resizeBy(qreal dx, qreal dy, int horizontalDirection, bool vertical) {
    if (!field_ || !host_) return;
    const QSizeF next =
        PosKeyboardSize::clamp(PosKeyboardSize::dragged(keyboardSize(), QPointF(dx, dy), horizontalDirection, vertical),
                               lastType_, symbols_, host_->size(), true);
    pending_ = layout();
    dragged_[*pending_] = next;
    emit sizeChanged();
    revealActiveField();
}

void PosOnScreenKeyboardHostState::finishResize() { saveResizedKeyboard(); }

QCoro::Task<void> PosOnScreenKeyboardHostState::saveResizedKeyboard() {
    if (!pending_) co_return;
    const PosKeyboardLayout which = *pending_;
    pending_.reset();
    if (!dragged_.contains(which) || !preferences_) co_return;
    QPointer<PosOnScreenKeyboardHostState> self(this);
    QPointer<QQuickItem> field = field_;
    try {
        auto saving = preferences_->setKeyboardSize(which, dragged_[which]);
        co_await saving;
    } catch (...) {
        if (self && field) {
            saveError_ = kSaveFailed;
            emit saveErrorChanged();
        }
        co_return;
    }
    if (self && !saveError_.isEmpty()) {
        saveError_.clear();
        emit saveErrorChanged();
    }
}

}  // namespace norvek::ds
