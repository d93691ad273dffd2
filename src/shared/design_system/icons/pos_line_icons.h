#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <span>

namespace norvek::ds {

// One line icon: thin strokes on a 24 x 24 grid, stored as the SVG elements of its drawing.
// Shapes after the Lucide icon set (ISC licence).
struct PosLineIconData {
    static constexpr const char* kFontFamily = "PosLineIcons";  // a marker; no such font exists
    static constexpr bool kMatchTextDirection = false;

    int codePoint = 0;
    const char* body = "";

    bool operator==(const PosLineIconData& other) const { return codePoint == other.codePoint; }
};

// The icon set by name; several code points carry the same drawing.
namespace PosLineIcons {
extern const PosLineIconData clock;
extern const PosLineIconData wallet;
extern const PosLineIconData plus;
extern const PosLineIconData plusSquare;
extern const PosLineIconData creditCard;
extern const PosLineIconData plusCircle;
extern const PosLineIconData shieldUser;
extern const PosLineIconData archive;
extern const PosLineIconData arrowLeft;
extern const PosLineIconData chevronDown;
extern const PosLineIconData arrowRight;
extern const PosLineIconData chevronRight;
extern const PosLineIconData arrowUp;
extern const PosLineIconData backspace;
extern const PosLineIconData columnChart;
extern const PosLineIconData umbrella;
extern const PosLineIconData prohibited;
extern const PosLineIconData wrench;
extern const PosLineIconData building;
extern const PosLineIconData calendarDays;
extern const PosLineIconData merge;
extern const PosLineIconData split;
extern const PosLineIconData crossCircle;
extern const PosLineIconData gift;
extern const PosLineIconData shapes;
extern const PosLineIconData speechBubble;
extern const PosLineIconData check;
extern const PosLineIconData checkCircle;
extern const PosLineIconData chevronLeft;
extern const PosLineIconData chevronRightAlt;
extern const PosLineIconData filledDot;
extern const PosLineIconData cross;
extern const PosLineIconData cloudOff;
extern const PosLineIconData cloudCog;
extern const PosLineIconData cloudUpload;
extern const PosLineIconData contactCard;
extern const PosLineIconData contactless;
extern const PosLineIconData copy;
extern const PosLineIconData creditCardAlt;
extern const PosLineIconData dashboard;
extern const PosLineIconData wasteBin;
extern const PosLineIconData percentBadge;
extern const PosLineIconData prohibitedAlt;
extern const PosLineIconData folderIncoming;
extern const PosLineIconData route;
extern const PosLineIconData pencil;
extern const PosLineIconData envelope;
extern const PosLineIconData alertCircle;
extern const PosLineIconData calendarCheck;
extern const PosLineIconData calendarCross;
extern const PosLineIconData chevronDownAlt;
extern const PosLineIconData plusAboveLine;
extern const PosLineIconData clipboardCheck;
extern const PosLineIconData burger;
extern const PosLineIconData funnel;
extern const PosLineIconData filterLines;
extern const PosLineIconData shieldCross;
extern const PosLineIconData shieldAlert;
extern const PosLineIconData gridTiles;
extern const PosLineIconData people;
extern const PosLineIconData questionCircle;
extern const PosLineIconData history;
extern const PosLineIconData hourglass;
extern const PosLineIconData picture;
extern const PosLineIconData pictureOff;
extern const PosLineIconData arrowsDownUp;
extern const PosLineIconData inboxTray;
extern const PosLineIconData infoCircle;
extern const PosLineIconData packageBox;
extern const PosLineIconData share;
extern const PosLineIconData chevronDownSmall;
extern const PosLineIconData chevronUp;
extern const PosLineIconData boldArrowUp;
extern const PosLineIconData doubleChevronLeft;
extern const PosLineIconData doubleChevronRight;
extern const PosLineIconData returnArrow;
extern const PosLineIconData priceTag;
extern const PosLineIconData deliveryTruck;
extern const PosLineIconData padlock;
extern const PosLineIconData padlockKeyhole;
extern const PosLineIconData openBook;
extern const PosLineIconData monitor;
extern const PosLineIconData threeDots;
extern const PosLineIconData palette;
extern const PosLineIconData banknote;
extern const PosLineIconData peopleAlt;
extern const PosLineIconData personCross;
extern const PosLineIconData person;
extern const PosLineIconData play;
extern const PosLineIconData shopFront;
extern const PosLineIconData documentSearch;
extern const PosLineIconData plug;
extern const PosLineIconData factory;
extern const PosLineIconData printer;
extern const PosLineIconData qrCode;
extern const PosLineIconData scanLine;
extern const PosLineIconData listPlus;
extern const PosLineIconData dotCircle;
extern const PosLineIconData emptyCircle;
extern const PosLineIconData receipt;
extern const PosLineIconData giftAlt;
extern const PosLineIconData refresh;
extern const PosLineIconData minus;
extern const PosLineIconData minusCircle;
extern const PosLineIconData document;
extern const PosLineIconData counterClockwise;
extern const PosLineIconData knifeFork;
extern const PosLineIconData knifeForkCrossed;
extern const PosLineIconData serviceBell;
extern const PosLineIconData routeAlt;
extern const PosLineIconData folderCheck;
extern const PosLineIconData clockAlt;
extern const PosLineIconData magnifier;
extern const PosLineIconData magnifierCross;
extern const PosLineIconData priceTagAlt;
extern const PosLineIconData cog;
extern const PosLineIconData shoppingCart;
extern const PosLineIconData speechBubbleSquare;
extern const PosLineIconData soupBowl;
extern const PosLineIconData star;
extern const PosLineIconData sparkles;
extern const PosLineIconData stickyNote;
extern const PosLineIconData headset;
extern const PosLineIconData arrowsUpDown;
extern const PosLineIconData refreshAlt;
extern const PosLineIconData padlockKeyholeAlt;
extern const PosLineIconData download;
extern const PosLineIconData knifeForkAlt;
extern const PosLineIconData tablet;
extern const PosLineIconData sliders;
extern const PosLineIconData shieldCheck;
extern const PosLineIconData bulletedList;
extern const PosLineIconData eye;
extern const PosLineIconData eyeOff;
extern const PosLineIconData speaker;
extern const PosLineIconData handHeart;
extern const PosLineIconData warningTriangle;
extern const PosLineIconData wireless;
}  // namespace PosLineIcons

// Every icon of the set, in code point order.
std::span<const PosLineIconData> allLineIcons();
// The icon with that code point, or null.
const PosLineIconData* lineIconFor(int codePoint);

// The icon set for QML: PosLineIcons.clock etc. give code points for PosIcon.icon.
class PosLineIconSet : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PosLineIcons)
    QML_SINGLETON
    Q_PROPERTY(int clock READ clock CONSTANT)
    Q_PROPERTY(int wallet READ wallet CONSTANT)
    Q_PROPERTY(int plus READ plus CONSTANT)
    Q_PROPERTY(int plusSquare READ plusSquare CONSTANT)
    Q_PROPERTY(int creditCard READ creditCard CONSTANT)
    Q_PROPERTY(int plusCircle READ plusCircle CONSTANT)
    Q_PROPERTY(int shieldUser READ shieldUser CONSTANT)
    Q_PROPERTY(int archive READ archive CONSTANT)
    Q_PROPERTY(int arrowLeft READ arrowLeft CONSTANT)
    Q_PROPERTY(int chevronDown READ chevronDown CONSTANT)
    Q_PROPERTY(int arrowRight READ arrowRight CONSTANT)
    Q_PROPERTY(int chevronRight READ chevronRight CONSTANT)
    Q_PROPERTY(int arrowUp READ arrowUp CONSTANT)
    Q_PROPERTY(int backspace READ backspace CONSTANT)
    Q_PROPERTY(int columnChart READ columnChart CONSTANT)
    Q_PROPERTY(int umbrella READ umbrella CONSTANT)
    Q_PROPERTY(int prohibited READ prohibited CONSTANT)
    Q_PROPERTY(int wrench READ wrench CONSTANT)
    Q_PROPERTY(int building READ building CONSTANT)
    Q_PROPERTY(int calendarDays READ calendarDays CONSTANT)
    Q_PROPERTY(int merge READ merge CONSTANT)
    Q_PROPERTY(int split READ split CONSTANT)
    Q_PROPERTY(int crossCircle READ crossCircle CONSTANT)
    Q_PROPERTY(int gift READ gift CONSTANT)
    Q_PROPERTY(int shapes READ shapes CONSTANT)
    Q_PROPERTY(int speechBubble READ speechBubble CONSTANT)
    Q_PROPERTY(int check READ check CONSTANT)
    Q_PROPERTY(int checkCircle READ checkCircle CONSTANT)
    Q_PROPERTY(int chevronLeft READ chevronLeft CONSTANT)
    Q_PROPERTY(int chevronRightAlt READ chevronRightAlt CONSTANT)
    Q_PROPERTY(int filledDot READ filledDot CONSTANT)
    Q_PROPERTY(int cross READ cross CONSTANT)
    Q_PROPERTY(int cloudOff READ cloudOff CONSTANT)
    Q_PROPERTY(int cloudCog READ cloudCog CONSTANT)
    Q_PROPERTY(int cloudUpload READ cloudUpload CONSTANT)
    Q_PROPERTY(int contactCard READ contactCard CONSTANT)
    Q_PROPERTY(int contactless READ contactless CONSTANT)
    Q_PROPERTY(int copy READ copy CONSTANT)
    Q_PROPERTY(int creditCardAlt READ creditCardAlt CONSTANT)
    Q_PROPERTY(int dashboard READ dashboard CONSTANT)
    Q_PROPERTY(int wasteBin READ wasteBin CONSTANT)
    Q_PROPERTY(int percentBadge READ percentBadge CONSTANT)
    Q_PROPERTY(int prohibitedAlt READ prohibitedAlt CONSTANT)
    Q_PROPERTY(int folderIncoming READ folderIncoming CONSTANT)
    Q_PROPERTY(int route READ route CONSTANT)
    Q_PROPERTY(int pencil READ pencil CONSTANT)
    Q_PROPERTY(int envelope READ envelope CONSTANT)
    Q_PROPERTY(int alertCircle READ alertCircle CONSTANT)
    Q_PROPERTY(int calendarCheck READ calendarCheck CONSTANT)
    Q_PROPERTY(int calendarCross READ calendarCross CONSTANT)
    Q_PROPERTY(int chevronDownAlt READ chevronDownAlt CONSTANT)
    Q_PROPERTY(int plusAboveLine READ plusAboveLine CONSTANT)
    Q_PROPERTY(int clipboardCheck READ clipboardCheck CONSTANT)
    Q_PROPERTY(int burger READ burger CONSTANT)
    Q_PROPERTY(int funnel READ funnel CONSTANT)
    Q_PROPERTY(int filterLines READ filterLines CONSTANT)
    Q_PROPERTY(int shieldCross READ shieldCross CONSTANT)
    Q_PROPERTY(int shieldAlert READ shieldAlert CONSTANT)
    Q_PROPERTY(int gridTiles READ gridTiles CONSTANT)
    Q_PROPERTY(int people READ people CONSTANT)
    Q_PROPERTY(int questionCircle READ questionCircle CONSTANT)
    Q_PROPERTY(int history READ history CONSTANT)
    Q_PROPERTY(int hourglass READ hourglass CONSTANT)
    Q_PROPERTY(int picture READ picture CONSTANT)
    Q_PROPERTY(int pictureOff READ pictureOff CONSTANT)
    Q_PROPERTY(int arrowsDownUp READ arrowsDownUp CONSTANT)
    Q_PROPERTY(int inboxTray READ inboxTray CONSTANT)
    Q_PROPERTY(int infoCircle READ infoCircle CONSTANT)
    Q_PROPERTY(int packageBox READ packageBox CONSTANT)
    Q_PROPERTY(int share READ share CONSTANT)
    Q_PROPERTY(int chevronDownSmall READ chevronDownSmall CONSTANT)
    Q_PROPERTY(int chevronUp READ chevronUp CONSTANT)
    Q_PROPERTY(int boldArrowUp READ boldArrowUp CONSTANT)
    Q_PROPERTY(int doubleChevronLeft READ doubleChevronLeft CONSTANT)
    Q_PROPERTY(int doubleChevronRight READ doubleChevronRight CONSTANT)
    Q_PROPERTY(int returnArrow READ returnArrow CONSTANT)
    Q_PROPERTY(int priceTag READ priceTag CONSTANT)
    Q_PROPERTY(int deliveryTruck READ deliveryTruck CONSTANT)
    Q_PROPERTY(int padlock READ padlock CONSTANT)
    Q_PROPERTY(int padlockKeyhole READ padlockKeyhole CONSTANT)
    Q_PROPERTY(int openBook READ openBook CONSTANT)
    Q_PROPERTY(int monitor READ monitor CONSTANT)
    Q_PROPERTY(int threeDots READ threeDots CONSTANT)
    Q_PROPERTY(int palette READ palette CONSTANT)
    Q_PROPERTY(int banknote READ banknote CONSTANT)
    Q_PROPERTY(int peopleAlt READ peopleAlt CONSTANT)
    Q_PROPERTY(int personCross READ personCross CONSTANT)
    Q_PROPERTY(int person READ person CONSTANT)
    Q_PROPERTY(int play READ play CONSTANT)
    Q_PROPERTY(int shopFront READ shopFront CONSTANT)
    Q_PROPERTY(int documentSearch READ documentSearch CONSTANT)
    Q_PROPERTY(int plug READ plug CONSTANT)
    Q_PROPERTY(int factory READ factory CONSTANT)
    Q_PROPERTY(int printer READ printer CONSTANT)
    Q_PROPERTY(int qrCode READ qrCode CONSTANT)
    Q_PROPERTY(int scanLine READ scanLine CONSTANT)
    Q_PROPERTY(int listPlus READ listPlus CONSTANT)
    Q_PROPERTY(int dotCircle READ dotCircle CONSTANT)
    Q_PROPERTY(int emptyCircle READ emptyCircle CONSTANT)
    Q_PROPERTY(int receipt READ receipt CONSTANT)
    Q_PROPERTY(int giftAlt READ giftAlt CONSTANT)
    Q_PROPERTY(int refresh READ refresh CONSTANT)
    Q_PROPERTY(int minus READ minus CONSTANT)
    Q_PROPERTY(int minusCircle READ minusCircle CONSTANT)
    Q_PROPERTY(int document READ document CONSTANT)
    Q_PROPERTY(int counterClockwise READ counterClockwise CONSTANT)
    Q_PROPERTY(int knifeFork READ knifeFork CONSTANT)
    Q_PROPERTY(int knifeForkCrossed READ knifeForkCrossed CONSTANT)
    Q_PROPERTY(int serviceBell READ serviceBell CONSTANT)
    Q_PROPERTY(int routeAlt READ routeAlt CONSTANT)
    Q_PROPERTY(int folderCheck READ folderCheck CONSTANT)
    Q_PROPERTY(int clockAlt READ clockAlt CONSTANT)
    Q_PROPERTY(int magnifier READ magnifier CONSTANT)
    Q_PROPERTY(int magnifierCross READ magnifierCross CONSTANT)
    Q_PROPERTY(int priceTagAlt READ priceTagAlt CONSTANT)
    Q_PROPERTY(int cog READ cog CONSTANT)
    Q_PROPERTY(int shoppingCart READ shoppingCart CONSTANT)
    Q_PROPERTY(int speechBubbleSquare READ speechBubbleSquare CONSTANT)
    Q_PROPERTY(int soupBowl READ soupBowl CONSTANT)
    Q_PROPERTY(int star READ star CONSTANT)
    Q_PROPERTY(int sparkles READ sparkles CONSTANT)
    Q_PROPERTY(int stickyNote READ stickyNote CONSTANT)
    Q_PROPERTY(int headset READ headset CONSTANT)
    Q_PROPERTY(int arrowsUpDown READ arrowsUpDown CONSTANT)
    Q_PROPERTY(int refreshAlt READ refreshAlt CONSTANT)
    Q_PROPERTY(int padlockKeyholeAlt READ padlockKeyholeAlt CONSTANT)
    Q_PROPERTY(int download READ download CONSTANT)
    Q_PROPERTY(int knifeForkAlt READ knifeForkAlt CONSTANT)
    Q_PROPERTY(int tablet READ tablet CONSTANT)
    Q_PROPERTY(int sliders READ sliders CONSTANT)
    Q_PROPERTY(int shieldCheck READ shieldCheck CONSTANT)
    Q_PROPERTY(int bulletedList READ bulletedList CONSTANT)
    Q_PROPERTY(int eye READ eye CONSTANT)
    Q_PROPERTY(int eyeOff READ eyeOff CONSTANT)
    Q_PROPERTY(int speaker READ speaker CONSTANT)
    Q_PROPERTY(int handHeart READ handHeart CONSTANT)
    Q_PROPERTY(int warningTriangle READ warningTriangle CONSTANT)
    Q_PROPERTY(int wireless READ wireless CONSTANT)
public:
    using QObject::QObject;
    int clock() const { return PosLineIcons::clock.codePoint; }
    int wallet() const { return PosLineIcons::wallet.codePoint; }
    int plus() const { return PosLineIcons::plus.codePoint; }
    int plusSquare() const { return PosLineIcons::plusSquare.codePoint; }
    int creditCard() const { return PosLineIcons::creditCard.codePoint; }
    int plusCircle() const { return PosLineIcons::plusCircle.codePoint; }
    int shieldUser() const { return PosLineIcons::shieldUser.codePoint; }
    int archive() const { return PosLineIcons::archive.codePoint; }
    int arrowLeft() const { return PosLineIcons::arrowLeft.codePoint; }
    int chevronDown() const { return PosLineIcons::chevronDown.codePoint; }
    int arrowRight() const { return PosLineIcons::arrowRight.codePoint; }
    int chevronRight() const { return PosLineIcons::chevronRight.codePoint; }
    int arrowUp() const { return PosLineIcons::arrowUp.codePoint; }
    int backspace() const { return PosLineIcons::backspace.codePoint; }
    int columnChart() const { return PosLineIcons::columnChart.codePoint; }
    int umbrella() const { return PosLineIcons::umbrella.codePoint; }
    int prohibited() const { return PosLineIcons::prohibited.codePoint; }
    int wrench() const { return PosLineIcons::wrench.codePoint; }
    int building() const { return PosLineIcons::building.codePoint; }
    int calendarDays() const { return PosLineIcons::calendarDays.codePoint; }
    int merge() const { return PosLineIcons::merge.codePoint; }
    int split() const { return PosLineIcons::split.codePoint; }
    int crossCircle() const { return PosLineIcons::crossCircle.codePoint; }
    int gift() const { return PosLineIcons::gift.codePoint; }
    int shapes() const { return PosLineIcons::shapes.codePoint; }
    int speechBubble() const { return PosLineIcons::speechBubble.codePoint; }
    int check() const { return PosLineIcons::check.codePoint; }
    int checkCircle() const { return PosLineIcons::checkCircle.codePoint; }
    int chevronLeft() const { return PosLineIcons::chevronLeft.codePoint; }
    int chevronRightAlt() const { return PosLineIcons::chevronRightAlt.codePoint; }
    int filledDot() const { return PosLineIcons::filledDot.codePoint; }
    int cross() const { return PosLineIcons::cross.codePoint; }
    int cloudOff() const { return PosLineIcons::cloudOff.codePoint; }
    int cloudCog() const { return PosLineIcons::cloudCog.codePoint; }
    int cloudUpload() const { return PosLineIcons::cloudUpload.codePoint; }
    int contactCard() const { return PosLineIcons::contactCard.codePoint; }
    int contactless() const { return PosLineIcons::contactless.codePoint; }
    int copy() const { return PosLineIcons::copy.codePoint; }
    int creditCardAlt() const { return PosLineIcons::creditCardAlt.codePoint; }
    int dashboard() const { return PosLineIcons::dashboard.codePoint; }
    int wasteBin() const { return PosLineIcons::wasteBin.codePoint; }
    int percentBadge() const { return PosLineIcons::percentBadge.codePoint; }
    int prohibitedAlt() const { return PosLineIcons::prohibitedAlt.codePoint; }
    int folderIncoming() const { return PosLineIcons::folderIncoming.codePoint; }
    int route() const { return PosLineIcons::route.codePoint; }
    int pencil() const { return PosLineIcons::pencil.codePoint; }
    int envelope() const { return PosLineIcons::envelope.codePoint; }
    int alertCircle() const { return PosLineIcons::alertCircle.codePoint; }
    int calendarCheck() const { return PosLineIcons::calendarCheck.codePoint; }
    int calendarCross() const { return PosLineIcons::calendarCross.codePoint; }
    int chevronDownAlt() const { return PosLineIcons::chevronDownAlt.codePoint; }
    int plusAboveLine() const { return PosLineIcons::plusAboveLine.codePoint; }
    int clipboardCheck() const { return PosLineIcons::clipboardCheck.codePoint; }
    int burger() const { return PosLineIcons::burger.codePoint; }
    int funnel() const { return PosLineIcons::funnel.codePoint; }
    int filterLines() const { return PosLineIcons::filterLines.codePoint; }
    int shieldCross() const { return PosLineIcons::shieldCross.codePoint; }
    int shieldAlert() const { return PosLineIcons::shieldAlert.codePoint; }
    int gridTiles() const { return PosLineIcons::gridTiles.codePoint; }
    int people() const { return PosLineIcons::people.codePoint; }
    int questionCircle() const { return PosLineIcons::questionCircle.codePoint; }
    int history() const { return PosLineIcons::history.codePoint; }
    int hourglass() const { return PosLineIcons::hourglass.codePoint; }
    int picture() const { return PosLineIcons::picture.codePoint; }
    int pictureOff() const { return PosLineIcons::pictureOff.codePoint; }
    int arrowsDownUp() const { return PosLineIcons::arrowsDownUp.codePoint; }
    int inboxTray() const { return PosLineIcons::inboxTray.codePoint; }
    int infoCircle() const { return PosLineIcons::infoCircle.codePoint; }
    int packageBox() const { return PosLineIcons::packageBox.codePoint; }
    int share() const { return PosLineIcons::share.codePoint; }
    int chevronDownSmall() const { return PosLineIcons::chevronDownSmall.codePoint; }
    int chevronUp() const { return PosLineIcons::chevronUp.codePoint; }
    int boldArrowUp() const { return PosLineIcons::boldArrowUp.codePoint; }
    int doubleChevronLeft() const { return PosLineIcons::doubleChevronLeft.codePoint; }
    int doubleChevronRight() const { return PosLineIcons::doubleChevronRight.codePoint; }
    int returnArrow() const { return PosLineIcons::returnArrow.codePoint; }
    int priceTag() const { return PosLineIcons::priceTag.codePoint; }
    int deliveryTruck() const { return PosLineIcons::deliveryTruck.codePoint; }
    int padlock() const { return PosLineIcons::padlock.codePoint; }
    int padlockKeyhole() const { return PosLineIcons::padlockKeyhole.codePoint; }
    int openBook() const { return PosLineIcons::openBook.codePoint; }
    int monitor() const { return PosLineIcons::monitor.codePoint; }
    int threeDots() const { return PosLineIcons::threeDots.codePoint; }
    int palette() const { return PosLineIcons::palette.codePoint; }
    int banknote() const { return PosLineIcons::banknote.codePoint; }
    int peopleAlt() const { return PosLineIcons::peopleAlt.codePoint; }
    int personCross() const { return PosLineIcons::personCross.codePoint; }
    int person() const { return PosLineIcons::person.codePoint; }
    int play() const { return PosLineIcons::play.codePoint; }
    int shopFront() const { return PosLineIcons::shopFront.codePoint; }
    int documentSearch() const { return PosLineIcons::documentSearch.codePoint; }
    int plug() const { return PosLineIcons::plug.codePoint; }
    int factory() const { return PosLineIcons::factory.codePoint; }
    int printer() const { return PosLineIcons::printer.codePoint; }
    int qrCode() const { return PosLineIcons::qrCode.codePoint; }
    int scanLine() const { return PosLineIcons::scanLine.codePoint; }
    int listPlus() const { return PosLineIcons::listPlus.codePoint; }
    int dotCircle() const { return PosLineIcons::dotCircle.codePoint; }
    int emptyCircle() const { return PosLineIcons::emptyCircle.codePoint; }
    int receipt() const { return PosLineIcons::receipt.codePoint; }
    int giftAlt() const { return PosLineIcons::giftAlt.codePoint; }
    int refresh() const { return PosLineIcons::refresh.codePoint; }
    int minus() const { return PosLineIcons::minus.codePoint; }
    int minusCircle() const { return PosLineIcons::minusCircle.codePoint; }
    int document() const { return PosLineIcons::document.codePoint; }
    int counterClockwise() const { return PosLineIcons::counterClockwise.codePoint; }
    int knifeFork() const { return PosLineIcons::knifeFork.codePoint; }
    int knifeForkCrossed() const { return PosLineIcons::knifeForkCrossed.codePoint; }
    int serviceBell() const { return PosLineIcons::serviceBell.codePoint; }
    int routeAlt() const { return PosLineIcons::routeAlt.codePoint; }
    int folderCheck() const { return PosLineIcons::folderCheck.codePoint; }
    int clockAlt() const { return PosLineIcons::clockAlt.codePoint; }
    int magnifier() const { return PosLineIcons::magnifier.codePoint; }
    int magnifierCross() const { return PosLineIcons::magnifierCross.codePoint; }
    int priceTagAlt() const { return PosLineIcons::priceTagAlt.codePoint; }
    int cog() const { return PosLineIcons::cog.codePoint; }
    int shoppingCart() const { return PosLineIcons::shoppingCart.codePoint; }
    int speechBubbleSquare() const { return PosLineIcons::speechBubbleSquare.codePoint; }
    int soupBowl() const { return PosLineIcons::soupBowl.codePoint; }
    int star() const { return PosLineIcons::star.codePoint; }
    int sparkles() const { return PosLineIcons::sparkles.codePoint; }
    int stickyNote() const { return PosLineIcons::stickyNote.codePoint; }
    int headset() const { return PosLineIcons::headset.codePoint; }
    int arrowsUpDown() const { return PosLineIcons::arrowsUpDown.codePoint; }
    int refreshAlt() const { return PosLineIcons::refreshAlt.codePoint; }
    int padlockKeyholeAlt() const { return PosLineIcons::padlockKeyholeAlt.codePoint; }
    int download() const { return PosLineIcons::download.codePoint; }
    int knifeForkAlt() const { return PosLineIcons::knifeForkAlt.codePoint; }
    int tablet() const { return PosLineIcons::tablet.codePoint; }
    int sliders() const { return PosLineIcons::sliders.codePoint; }
    int shieldCheck() const { return PosLineIcons::shieldCheck.codePoint; }
    int bulletedList() const { return PosLineIcons::bulletedList.codePoint; }
    int eye() const { return PosLineIcons::eye.codePoint; }
    int eyeOff() const { return PosLineIcons::eyeOff.codePoint; }
    int speaker() const { return PosLineIcons::speaker.codePoint; }
    int handHeart() const { return PosLineIcons::handHeart.codePoint; }
    int warningTriangle() const { return PosLineIcons::warningTriangle.codePoint; }
    int wireless() const { return PosLineIcons::wireless.codePoint; }
};

}  // namespace norvek::ds
