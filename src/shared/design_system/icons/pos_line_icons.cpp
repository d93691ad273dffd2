#include "shared/design_system/icons/pos_line_icons.h"

#include <algorithm>
#include <array>

namespace norvek::ds {

namespace PosLineIcons {
const PosLineIconData clock{0xF0000, R"svg(<circle cx="12" cy="12" r="10"/><path d="M12 6v6l4 2"/>)svg"};
const PosLineIconData wallet{
    0xF0001,
    R"svg(<path d="M21 12V7H5a2 2 0 0 1 0-4h14v4"/><path d="M3 5v14a2 2 0 0 0 2 2h16v-5"/><path d="M18 12a2 2 0 0 0 0 4h4v-4Z"/>)svg"};
const PosLineIconData plus{0xF0002, R"svg(<path d="M5 12h14"/><path d="M12 5v14"/>)svg"};
const PosLineIconData plusSquare{
    0xF0003, R"svg(<rect width="18" height="18" x="3" y="3" rx="2"/><path d="M8 12h8"/><path d="M12 8v8"/>)svg"};
const PosLineIconData creditCard{
    0xF0004, R"svg(<rect width="20" height="14" x="2" y="5" rx="2"/><line x1="2" x2="22" y1="10" y2="10"/>)svg"};
const PosLineIconData plusCircle{0xF0005,
                                 R"svg(<circle cx="12" cy="12" r="10"/><path d="M8 12h8"/><path d="M12 8v8"/>)svg"};
const PosLineIconData shieldUser{
    0xF0006,
    R"svg(<path d="M20 13c0 5-3.5 7.5-7.66 8.95a1 1 0 0 1-.67-.01C7.5 20.5 4 18 4 13V6a1 1 0 0 1 1-1c2 0 4.5-1.2 6.24-2.72a1.17 1.17 0 0 1 1.52 0C14.51 3.81 17 5 19 5a1 1 0 0 1 1 1z"/><path d="M6.376 18.91a6 6 0 0 1 11.249.003"/><circle cx="12" cy="11" r="4"/>)svg"};
const PosLineIconData archive{
    0xF0007,
    R"svg(<rect width="20" height="5" x="2" y="3" rx="1"/><path d="M4 8v11a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8"/><path d="M10 12h4"/>)svg"};
const PosLineIconData arrowLeft{0xF0008, R"svg(<path d="m12 19-7-7 7-7"/><path d="M19 12H5"/>)svg"};
const PosLineIconData chevronDown{0xF000B, R"svg(<path d="m6 9 6 6 6-6"/>)svg"};
const PosLineIconData arrowRight{0xF000C, R"svg(<path d="M5 12h14"/><path d="m12 5 7 7-7 7"/>)svg"};
const PosLineIconData chevronRight{0xF000D, R"svg(<path d="m9 18 6-6-6-6"/>)svg"};
const PosLineIconData arrowUp{0xF000E, R"svg(<path d="m5 12 7-7 7 7"/><path d="M12 19V5"/>)svg"};
const PosLineIconData backspace{
    0xF000F,
    R"svg(<path d="M20 5H9l-7 7 7 7h11a2 2 0 0 0 2-2V7a2 2 0 0 0-2-2Z"/><line x1="18" x2="12" y1="9" y2="15"/><line x1="12" x2="18" y1="9" y2="15"/>)svg"};
const PosLineIconData columnChart{
    0xF0010,
    R"svg(<line x1="12" x2="12" y1="20" y2="10"/><line x1="18" x2="18" y1="20" y2="4"/><line x1="6" x2="6" y1="20" y2="16"/>)svg"};
const PosLineIconData umbrella{
    0xF0011,
    R"svg(<path d="M22 12a10.06 10.06 1 0 0-20 0Z"/><path d="M12 12v8a2 2 0 0 0 4 0"/><path d="M12 2v1"/>)svg"};
const PosLineIconData prohibited{0xF0012, R"svg(<circle cx="12" cy="12" r="10"/><path d="m4.9 4.9 14.2 14.2"/>)svg"};
const PosLineIconData wrench{
    0xF0013,
    R"svg(<path d="M14.7 6.3a1 1 0 0 0 0 1.4l1.6 1.6a1 1 0 0 0 1.4 0l3.77-3.77a6 6 0 0 1-7.94 7.94l-6.91 6.91a2.12 2.12 0 0 1-3-3l6.91-6.91a6 6 0 0 1 7.94-7.94l-3.76 3.76z"/>)svg"};
const PosLineIconData building{
    0xF0014,
    R"svg(<path d="M6 22V4a2 2 0 0 1 2-2h8a2 2 0 0 1 2 2v18Z"/><path d="M6 12H4a2 2 0 0 0-2 2v6a2 2 0 0 0 2 2h2"/><path d="M18 9h2a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2h-2"/><path d="M10 6h4"/><path d="M10 10h4"/><path d="M10 14h4"/><path d="M10 18h4"/>)svg"};
const PosLineIconData calendarDays{
    0xF0016,
    R"svg(<rect width="18" height="18" x="3" y="4" rx="2"/><path d="M16 2v4"/><path d="M8 2v4"/><path d="M3 10h18"/><path d="M8 14h.01"/><path d="M12 14h.01"/><path d="M16 14h.01"/><path d="M8 18h.01"/><path d="M12 18h.01"/><path d="M16 18h.01"/>)svg"};
const PosLineIconData merge{
    0xF0017,
    R"svg(<path d="m8 6 4-4 4 4"/><path d="M12 2v10.3a4 4 0 0 1-1.172 2.872L4 22"/><path d="m20 22-5-5"/>)svg"};
const PosLineIconData split{
    0xF0018,
    R"svg(<path d="M16 3h5v5"/><path d="M8 3H3v5"/><path d="M12 22v-8.3a4 4 0 0 0-1.172-2.872L3 3"/><path d="m15 9 6-6"/>)svg"};
const PosLineIconData crossCircle{0xF0019,
                                  R"svg(<circle cx="12" cy="12" r="10"/><path d="m15 9-6 6"/><path d="m9 9 6 6"/>)svg"};
const PosLineIconData gift{
    0xF001A,
    R"svg(<rect x="3" y="8" width="18" height="4" rx="1"/><path d="M12 8v13"/><path d="M19 12v7a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2v-7"/><path d="M7.5 8a2.5 2.5 0 0 1 0-5A4.8 8 0 0 1 12 8a4.8 8 0 0 1 4.5-5 2.5 2.5 0 0 1 0 5"/>)svg"};
const PosLineIconData shapes{
    0xF001B,
    R"svg(<path d="M8.3 10a.7.7 0 0 1-.626-1.079L11.4 3a.7.7 0 0 1 1.198-.043L16.3 8.9a.7.7 0 0 1-.572 1.1Z"/><rect x="3" y="14" width="7" height="7" rx="1"/><circle cx="17.5" cy="17.5" r="3.5"/>)svg"};
const PosLineIconData speechBubble{0xF001C, R"svg(<path d="M7.9 20A9 9 0 1 0 4 16.1L2 22Z"/>)svg"};
const PosLineIconData check{0xF001D, R"svg(<path d="M20 6 9 17l-5-5"/>)svg"};
const PosLineIconData checkCircle{0xF001E, R"svg(<circle cx="12" cy="12" r="10"/><path d="m9 12 2 2 4-4"/>)svg"};
const PosLineIconData chevronLeft{0xF001F, R"svg(<path d="m15 18-6-6 6-6"/>)svg"};
const PosLineIconData chevronRightAlt{0xF0020, R"svg(<path d="m9 18 6-6-6-6"/>)svg"};
const PosLineIconData filledDot{0xF0021, R"svg(<circle cx="12" cy="12" r="4" fill="#000" stroke="none"/>)svg"};
const PosLineIconData cross{0xF0023, R"svg(<path d="M18 6 6 18"/><path d="m6 6 12 12"/>)svg"};
const PosLineIconData cloudOff{
    0xF0024,
    R"svg(<path d="m2 2 20 20"/><path d="M5.782 5.782A7 7 0 0 0 9 19h8.5a4.5 4.5 0 0 0 1.307-.193"/><path d="M21.532 16.5A4.5 4.5 0 0 0 17.5 10h-1.79A7.008 7.008 0 0 0 10 5.07"/>)svg"};
const PosLineIconData cloudCog{
    0xF0025,
    R"svg(<circle cx="12" cy="17" r="3"/><path d="M4.2 15.1A7 7 0 1 1 15.71 8h1.79a4.5 4.5 0 0 1 2.5 8.2"/><path d="m15.7 18.4-.9-.3"/><path d="m9.2 15.9-.9-.3"/><path d="m10.6 20.7.3-.9"/><path d="m13.1 14.2.3-.9"/><path d="m13.6 20.7-.4-1"/><path d="m10.8 14.3-.4-1"/><path d="m8.3 18.6 1-.4"/><path d="m14.7 15.8 1-.4"/>)svg"};
const PosLineIconData cloudUpload{
    0xF0026,
    R"svg(<path d="M12 13v8"/><path d="M4 14.899A7 7 0 1 1 15.71 8h1.79a4.5 4.5 0 0 1 2.5 8.242"/><path d="m8 17 4-4 4 4"/>)svg"};
const PosLineIconData contactCard{
    0xF0027,
    R"svg(<path d="M16 2v2"/><path d="M7 22v-2a2 2 0 0 1 2-2h6a2 2 0 0 1 2 2v2"/><path d="M8 2v2"/><circle cx="12" cy="11" r="3"/><rect x="3" y="4" width="18" height="18" rx="2"/>)svg"};
const PosLineIconData contactless{
    0xF0028,
    R"svg(<path d="M6 8.32a7.43 7.43 0 0 1 0 7.36"/><path d="M9.46 6.21a11.76 11.76 0 0 1 0 11.58"/><path d="M12.91 4.1a15.91 15.91 0 0 1 .01 15.8"/><path d="M16.37 2a20.16 20.16 0 0 1 0 20"/>)svg"};
const PosLineIconData copy{
    0xF0029,
    R"svg(<rect width="14" height="14" x="8" y="8" rx="2" ry="2"/><path d="M4 16c-1.1 0-2-.9-2-2V4c0-1.1.9-2 2-2h10c1.1 0 2 .9 2 2"/>)svg"};
const PosLineIconData creditCardAlt{
    0xF002A, R"svg(<rect width="20" height="14" x="2" y="5" rx="2"/><line x1="2" x2="22" y1="10" y2="10"/>)svg"};
const PosLineIconData dashboard{
    0xF002B,
    R"svg(<rect width="7" height="9" x="3" y="3" rx="1"/><rect width="7" height="5" x="14" y="3" rx="1"/><rect width="7" height="9" x="14" y="12" rx="1"/><rect width="7" height="5" x="3" y="16" rx="1"/>)svg"};
const PosLineIconData wasteBin{
    0xF002C,
    R"svg(<path d="M3 6h18"/><path d="M19 6v14c0 1-1 2-2 2H7c-1 0-2-1-2-2V6"/><path d="M8 6V4c0-1 1-2 2-2h4c1 0 2 1 2 2v2"/><line x1="10" x2="10" y1="11" y2="17"/><line x1="14" x2="14" y1="11" y2="17"/>)svg"};
const PosLineIconData percentBadge{
    0xF002E,
    R"svg(<path d="M3.85 8.62a4 4 0 0 1 4.78-4.77 4 4 0 0 1 6.74 0 4 4 0 0 1 4.78 4.78 4 4 0 0 1 0 6.74 4 4 0 0 1-4.77 4.78 4 4 0 0 1-6.75 0 4 4 0 0 1-4.78-4.77 4 4 0 0 1 0-6.76Z"/><path d="m15 9-6 6"/><path d="M9 9h.01"/><path d="M15 15h.01"/>)svg"};
const PosLineIconData prohibitedAlt{0xF002F, R"svg(<circle cx="12" cy="12" r="10"/><path d="m4.9 4.9 14.2 14.2"/>)svg"};
const PosLineIconData folderIncoming{
    0xF0031,
    R"svg(<path d="M2 9V5a2 2 0 0 1 2-2h3.9a2 2 0 0 1 1.69.9l.81 1.2a2 2 0 0 0 1.67.9H20a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2v-1"/><path d="M2 13h10"/><path d="m9 16 3-3-3-3"/>)svg"};
const PosLineIconData route{
    0xF0032,
    R"svg(<circle cx="6" cy="19" r="3"/><path d="M9 19h8.5a3.5 3.5 0 0 0 0-7h-11a3.5 3.5 0 0 1 0-7H15"/><circle cx="18" cy="5" r="3"/>)svg"};
const PosLineIconData pencil{
    0xF0033,
    R"svg(<path d="M21.174 6.812a1 1 0 0 0-3.986-3.987L3.842 16.174a2 2 0 0 0-.5.83l-1.321 4.352a.5.5 0 0 0 .623.622l4.353-1.32a2 2 0 0 0 .83-.497z"/><path d="m15 5 4 4"/>)svg"};
const PosLineIconData envelope{
    0xF0035,
    R"svg(<rect width="20" height="16" x="2" y="4" rx="2"/><path d="m22 7-8.97 5.7a1.94 1.94 0 0 1-2.06 0L2 7"/>)svg"};
const PosLineIconData alertCircle{
    0xF0036,
    R"svg(<circle cx="12" cy="12" r="10"/><line x1="12" x2="12" y1="8" y2="12"/><line x1="12" x2="12.01" y1="16" y2="16"/>)svg"};
const PosLineIconData calendarCheck{
    0xF0037,
    R"svg(<rect width="18" height="18" x="3" y="4" rx="2"/><path d="M16 2v4"/><path d="M8 2v4"/><path d="M3 10h18"/><path d="m9 16 2 2 4-4"/>)svg"};
const PosLineIconData calendarCross{
    0xF0038,
    R"svg(<rect width="18" height="18" x="3" y="4" rx="2"/><path d="M16 2v4"/><path d="M8 2v4"/><path d="M3 10h18"/><path d="m14 14-4 4"/><path d="m10 14 4 4"/>)svg"};
const PosLineIconData chevronDownAlt{0xF003A, R"svg(<path d="m6 9 6 6 6-6"/>)svg"};
const PosLineIconData plusAboveLine{0xF003B, R"svg(<path d="M12 3v10"/><path d="M7 8h10"/><path d="M5 19h14"/>)svg"};
const PosLineIconData clipboardCheck{
    0xF003C,
    R"svg(<rect width="8" height="4" x="8" y="2" rx="1" ry="1"/><path d="M16 4h2a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2h2"/><path d="m9 14 2 2 4-4"/>)svg"};
const PosLineIconData burger{
    0xF003D,
    R"svg(<path d="M12 16H4a2 2 0 1 1 0-4h16a2 2 0 1 1 0 4h-4.25"/><path d="M5 12a2 2 0 0 1-2-2 9 7 0 0 1 18 0 2 2 0 0 1-2 2"/><path d="M5 16a2 2 0 0 0-2 2 3 3 0 0 0 3 3h12a3 3 0 0 0 3-3 2 2 0 0 0-2-2"/><path d="m6.67 12 6.13 4.6a2 2 0 0 0 2.8-.4l3.15-4.2"/>)svg"};
const PosLineIconData funnel{0xF003E, R"svg(<polygon points="22 3 2 3 10 12.46 10 19 14 21 14 12.46 22 3"/>)svg"};
const PosLineIconData filterLines{0xF003F, R"svg(<path d="M3 6h18"/><path d="M7 12h10"/><path d="M10 18h4"/>)svg"};
const PosLineIconData shieldCross{
    0xF0040,
    R"svg(<path d="M20 13c0 5-3.5 7.5-7.66 8.95a1 1 0 0 1-.67-.01C7.5 20.5 4 18 4 13V6a1 1 0 0 1 1-1c2 0 4.5-1.2 6.24-2.72a1.17 1.17 0 0 1 1.52 0C14.51 3.81 17 5 19 5a1 1 0 0 1 1 1z"/><path d="m14.5 9.5-5 5"/><path d="m9.5 9.5 5 5"/>)svg"};
const PosLineIconData shieldAlert{
    0xF0041,
    R"svg(<path d="M20 13c0 5-3.5 7.5-7.66 8.95a1 1 0 0 1-.67-.01C7.5 20.5 4 18 4 13V6a1 1 0 0 1 1-1c2 0 4.5-1.2 6.24-2.72a1.17 1.17 0 0 1 1.52 0C14.51 3.81 17 5 19 5a1 1 0 0 1 1 1z"/><path d="M12 8v4"/><path d="M12 16h.01"/>)svg"};
const PosLineIconData gridTiles{
    0xF0042,
    R"svg(<rect width="7" height="7" x="3" y="3" rx="1"/><rect width="7" height="7" x="14" y="3" rx="1"/><rect width="7" height="7" x="14" y="14" rx="1"/><rect width="7" height="7" x="3" y="14" rx="1"/>)svg"};
const PosLineIconData people{
    0xF0043,
    R"svg(<path d="M16 21v-2a4 4 0 0 0-4-4H6a4 4 0 0 0-4 4v2"/><circle cx="9" cy="7" r="4"/><path d="M22 21v-2a4 4 0 0 0-3-3.87"/><path d="M16 3.13a4 4 0 0 1 0 7.75"/>)svg"};
const PosLineIconData questionCircle{
    0xF0044,
    R"svg(<circle cx="12" cy="12" r="10"/><path d="M9.09 9a3 3 0 0 1 5.83 1c0 2-3 3-3 3"/><path d="M12 17h.01"/>)svg"};
const PosLineIconData history{
    0xF0045,
    R"svg(<path d="M3 12a9 9 0 1 0 9-9 9.75 9.75 0 0 0-6.74 2.74L3 8"/><path d="M3 3v5h5"/><path d="M12 7v5l4 2"/>)svg"};
const PosLineIconData hourglass{
    0xF0046,
    R"svg(<path d="M5 22h14"/><path d="M5 2h14"/><path d="M17 22v-4.172a2 2 0 0 0-.586-1.414L12 12l-4.414 4.414A2 2 0 0 0 7 17.828V22"/><path d="M7 2v4.172a2 2 0 0 0 .586 1.414L12 12l4.414-4.414A2 2 0 0 0 17 6.172V2"/>)svg"};
const PosLineIconData picture{
    0xF0047,
    R"svg(<rect width="18" height="18" x="3" y="3" rx="2" ry="2"/><circle cx="9" cy="9" r="2"/><path d="m21 15-3.086-3.086a2 2 0 0 0-2.828 0L6 21"/>)svg"};
const PosLineIconData pictureOff{
    0xF0048,
    R"svg(<line x1="2" x2="22" y1="2" y2="22"/><path d="M10.41 10.41a2 2 0 1 1-2.83-2.83"/><line x1="13.5" x2="6" y1="13.5" y2="21"/><line x1="18" x2="21" y1="12" y2="15"/><path d="M3.59 3.59A1.99 1.99 0 0 0 3 5v14a2 2 0 0 0 2 2h14c.55 0 1.052-.22 1.41-.59"/><path d="M21 15V5a2 2 0 0 0-2-2H9"/>)svg"};
const PosLineIconData arrowsDownUp{
    0xF0049, R"svg(<path d="m3 16 4 4 4-4"/><path d="M7 20V4"/><path d="m21 8-4-4-4 4"/><path d="M17 4v16"/>)svg"};
const PosLineIconData inboxTray{
    0xF004A,
    R"svg(<polyline points="22 12 16 12 14 15 10 15 8 12 2 12"/><path d="M5.45 5.11 2 12v6a2 2 0 0 0 2 2h16a2 2 0 0 0 2-2v-6l-3.45-6.89A2 2 0 0 0 16.76 4H7.24a2 2 0 0 0-1.79 1.11z"/>)svg"};
const PosLineIconData infoCircle{0xF004B,
                                 R"svg(<circle cx="12" cy="12" r="10"/><path d="M12 16v-4"/><path d="M12 8h.01"/>)svg"};
const PosLineIconData packageBox{
    0xF004C,
    R"svg(<path d="m7.5 4.27 9 5.15"/><path d="M21 8a2 2 0 0 0-1-1.73l-7-4a2 2 0 0 0-2 0l-7 4A2 2 0 0 0 3 8v8a2 2 0 0 0 1 1.73l7 4a2 2 0 0 0 2 0l7-4A2 2 0 0 0 21 16Z"/><path d="m3.3 7 8.7 5 8.7-5"/><path d="M12 22V12"/>)svg"};
const PosLineIconData share{
    0xF004D,
    R"svg(<path d="M4 12v8a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-8"/><polyline points="16 6 12 2 8 6"/><line x1="12" x2="12" y1="2" y2="15"/>)svg"};
const PosLineIconData chevronDownSmall{0xF004E, R"svg(<path d="m6 9 6 6 6-6"/>)svg"};
const PosLineIconData chevronUp{0xF004F, R"svg(<path d="m18 15-6-6-6 6"/>)svg"};
const PosLineIconData boldArrowUp{0xF0050, R"svg(<path d="M9 18v-6H5l7-7 7 7h-4v6H9z"/>)svg"};
const PosLineIconData doubleChevronLeft{0xF0051, R"svg(<path d="m11 17-5-5 5-5"/><path d="m18 17-5-5 5-5"/>)svg"};
const PosLineIconData doubleChevronRight{0xF0052, R"svg(<path d="m6 17 5-5-5-5"/><path d="m13 17 5-5-5-5"/>)svg"};
const PosLineIconData returnArrow{0xF0054,
                                  R"svg(<polyline points="9 10 4 15 9 20"/><path d="M20 4v7a4 4 0 0 1-4 4H4"/>)svg"};
const PosLineIconData priceTag{
    0xF0055,
    R"svg(<path d="M12.586 2.586A2 2 0 0 0 11.172 2H4a2 2 0 0 0-2 2v7.172a2 2 0 0 0 .586 1.414l8.704 8.704a2.426 2.426 0 0 0 3.42 0l6.58-6.58a2.426 2.426 0 0 0 0-3.42z"/><circle cx="7.5" cy="7.5" r=".5" fill="currentColor"/>)svg"};
const PosLineIconData deliveryTruck{
    0xF0056,
    R"svg(<path d="M14 18V6a2 2 0 0 0-2-2H4a2 2 0 0 0-2 2v11a1 1 0 0 0 1 1h2"/><path d="M15 18H9"/><path d="M19 18h2a1 1 0 0 0 1-1v-3.65a1 1 0 0 0-.22-.624l-3.48-4.35A1 1 0 0 0 17.52 8H14"/><circle cx="17" cy="18" r="2"/><circle cx="7" cy="18" r="2"/>)svg"};
const PosLineIconData padlock{
    0xF0057, R"svg(<rect width="18" height="11" x="3" y="11" rx="2" ry="2"/><path d="M7 11V7a5 5 0 0 1 10 0v4"/>)svg"};
const PosLineIconData padlockKeyhole{
    0xF0058,
    R"svg(<circle cx="12" cy="16" r="1"/><rect x="3" y="10" width="18" height="12" rx="2"/><path d="M7 10V7a5 5 0 0 1 10 0v3"/>)svg"};
const PosLineIconData openBook{
    0xF005B,
    R"svg(<path d="M2 3h6a4 4 0 0 1 4 4v14a3 3 0 0 0-3-3H2z"/><path d="M22 3h-6a4 4 0 0 0-4 4v14a3 3 0 0 1 3-3h7z"/>)svg"};
const PosLineIconData monitor{
    0xF005E,
    R"svg(<rect width="20" height="14" x="2" y="3" rx="2"/><line x1="8" x2="16" y1="21" y2="21"/><line x1="12" x2="12" y1="17" y2="21"/>)svg"};
const PosLineIconData threeDots{
    0xF005F, R"svg(<circle cx="12" cy="12" r="1"/><circle cx="19" cy="12" r="1"/><circle cx="5" cy="12" r="1"/>)svg"};
const PosLineIconData palette{
    0xF0065,
    R"svg(<circle cx="13.5" cy="6.5" r=".5" fill="currentColor"/><circle cx="17.5" cy="10.5" r=".5" fill="currentColor"/><circle cx="8.5" cy="7.5" r=".5" fill="currentColor"/><circle cx="6.5" cy="12.5" r=".5" fill="currentColor"/><path d="M12 2C6.5 2 2 6.5 2 12s4.5 10 10 10c.926 0 1.648-.746 1.648-1.688 0-.437-.18-.835-.437-1.125-.29-.289-.438-.652-.438-1.125a1.64 1.64 0 0 1 1.668-1.668h1.996c3.051 0 5.555-2.503 5.555-5.554C21.965 6.012 17.461 2 12 2z"/>)svg"};
const PosLineIconData banknote{
    0xF0066,
    R"svg(<rect width="20" height="12" x="2" y="6" rx="2"/><circle cx="12" cy="12" r="2"/><path d="M6 12h.01M18 12h.01"/>)svg"};
const PosLineIconData peopleAlt{
    0xF0067,
    R"svg(<path d="M16 21v-2a4 4 0 0 0-4-4H6a4 4 0 0 0-4 4v2"/><circle cx="9" cy="7" r="4"/><path d="M22 21v-2a4 4 0 0 0-3-3.87"/><path d="M16 3.13a4 4 0 0 1 0 7.75"/>)svg"};
const PosLineIconData personCross{
    0xF0069,
    R"svg(<path d="M16 21v-2a4 4 0 0 0-4-4H6a4 4 0 0 0-4 4v2"/><circle cx="9" cy="7" r="4"/><line x1="17" x2="22" y1="8" y2="13"/><line x1="22" x2="17" y1="8" y2="13"/>)svg"};
const PosLineIconData person{
    0xF006A, R"svg(<path d="M19 21v-2a4 4 0 0 0-4-4H9a4 4 0 0 0-4 4v2"/><circle cx="12" cy="7" r="4"/>)svg"};
const PosLineIconData play{0xF006B, R"svg(<polygon points="6 3 20 12 6 21 6 3"/>)svg"};
const PosLineIconData shopFront{
    0xF006C,
    R"svg(<path d="m2 7 4.41-4.41A2 2 0 0 1 7.83 2h8.34a2 2 0 0 1 1.42.59L22 7"/><path d="M4 12v8a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-8"/><path d="M15 22v-4a2 2 0 0 0-2-2h-2a2 2 0 0 0-2 2v4"/><path d="M2 7h20"/><path d="M22 7v3a2 2 0 0 1-2 2 2.7 2.7 0 0 1-1.59-.63.7.7 0 0 0-.82 0A2.7 2.7 0 0 1 16 12a2.7 2.7 0 0 1-1.59-.63.7.7 0 0 0-.82 0A2.7 2.7 0 0 1 12 12a2.7 2.7 0 0 1-1.59-.63.7.7 0 0 0-.82 0A2.7 2.7 0 0 1 8 12a2.7 2.7 0 0 1-1.59-.63.7.7 0 0 0-.82 0A2.7 2.7 0 0 1 4 12a2 2 0 0 1-2-2V7"/>)svg"};
const PosLineIconData documentSearch{
    0xF006D,
    R"svg(<path d="M14 2v4a2 2 0 0 0 2 2h4"/><path d="M4.268 21a2 2 0 0 0 1.727 1H18a2 2 0 0 0 2-2V7l-5-5H6a2 2 0 0 0-2 2v3"/><path d="m9 18-1.5-1.5"/><circle cx="5" cy="14" r="3"/>)svg"};
const PosLineIconData plug{
    0xF006E,
    R"svg(<path d="M12 22v-5"/><path d="M9 8V2"/><path d="M15 8V2"/><path d="M18 8v5a4 4 0 0 1-4 4h-4a4 4 0 0 1-4-4V8Z"/>)svg"};
const PosLineIconData factory{
    0xF006F,
    R"svg(<path d="M2 20a2 2 0 0 0 2 2h16a2 2 0 0 0 2-2V8l-7 5V8l-7 5V4a2 2 0 0 0-2-2H4a2 2 0 0 0-2 2Z"/><path d="M17 18h1"/><path d="M12 18h1"/><path d="M7 18h1"/>)svg"};
const PosLineIconData printer{
    0xF0070,
    R"svg(<path d="M6 18H4a2 2 0 0 1-2-2v-5a2 2 0 0 1 2-2h16a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2h-2"/><path d="M6 9V3a1 1 0 0 1 1-1h10a1 1 0 0 1 1 1v6"/><rect x="6" y="14" width="12" height="8" rx="1"/>)svg"};
const PosLineIconData qrCode{
    0xF0072,
    R"svg(<rect width="5" height="5" x="3" y="3" rx="1"/><rect width="5" height="5" x="16" y="3" rx="1"/><rect width="5" height="5" x="3" y="16" rx="1"/><path d="M21 16h-3a2 2 0 0 0-2 2v3"/><path d="M21 21v.01"/><path d="M12 7v3a2 2 0 0 1-2 2H7"/><path d="M3 12h.01"/><path d="M12 3h.01"/><path d="M12 16v.01"/><path d="M16 12h1"/><path d="M21 12v.01"/><path d="M12 21v-1"/>)svg"};
const PosLineIconData scanLine{
    0xF0073,
    R"svg(<path d="M3 7V5a2 2 0 0 1 2-2h2"/><path d="M17 3h2a2 2 0 0 1 2 2v2"/><path d="M21 17v2a2 2 0 0 1-2 2h-2"/><path d="M7 21H5a2 2 0 0 1-2-2v-2"/><path d="M7 12h10"/>)svg"};
const PosLineIconData listPlus{
    0xF0074,
    R"svg(<path d="M11 12H3"/><path d="M16 6H3"/><path d="M16 18H3"/><path d="M18 9v6"/><path d="M21 12h-6"/>)svg"};
const PosLineIconData dotCircle{0xF0075, R"svg(<circle cx="12" cy="12" r="10"/><circle cx="12" cy="12" r="1"/>)svg"};
const PosLineIconData emptyCircle{0xF0076, R"svg(<circle cx="12" cy="12" r="10"/>)svg"};
const PosLineIconData receipt{
    0xF0077,
    R"svg(<path d="M4 2v20l2-1 2 1 2-1 2 1 2-1 2 1 2-1 2 1V2l-2 1-2-1-2 1-2-1-2 1-2-1-2 1Z"/><path d="M14 8H8"/><path d="M16 12H8"/><path d="M13 16H8"/>)svg"};
const PosLineIconData giftAlt{
    0xF0078,
    R"svg(<rect x="3" y="8" width="18" height="4" rx="1"/><path d="M12 8v13"/><path d="M19 12v7a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2v-7"/><path d="M7.5 8a2.5 2.5 0 0 1 0-5A4.8 8 0 0 1 12 8a4.8 8 0 0 1 4.5-5 2.5 2.5 0 0 1 0 5"/>)svg"};
const PosLineIconData refresh{
    0xF0079,
    R"svg(<path d="M3 12a9 9 0 0 1 9-9 9.75 9.75 0 0 1 6.74 2.74L21 8"/><path d="M21 3v5h-5"/><path d="M21 12a9 9 0 0 1-9 9 9.75 9.75 0 0 1-6.74-2.74L3 16"/><path d="M8 16H3v5"/>)svg"};
const PosLineIconData minus{0xF007A, R"svg(<path d="M5 12h14"/>)svg"};
const PosLineIconData minusCircle{0xF007B, R"svg(<circle cx="12" cy="12" r="10"/><path d="M8 12h8"/>)svg"};
const PosLineIconData document{
    0xF007C,
    R"svg(<path d="M15 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V7Z"/><path d="M14 2v4a2 2 0 0 0 2 2h4"/><path d="M10 9H8"/><path d="M16 13H8"/><path d="M16 17H8"/>)svg"};
const PosLineIconData counterClockwise{
    0xF007D, R"svg(<path d="M3 12a9 9 0 1 0 9-9 9.75 9.75 0 0 0-6.74 2.74L3 8"/><path d="M3 3v5h5"/>)svg"};
const PosLineIconData knifeFork{
    0xF007E,
    R"svg(<path d="M3 2v7c0 1.1.9 2 2 2h4a2 2 0 0 0 2-2V2"/><path d="M7 2v20"/><path d="M21 15V2a5 5 0 0 0-5 5v6c0 1.1.9 2 2 2h3Zm0 0v7"/>)svg"};
const PosLineIconData knifeForkCrossed{
    0xF007F,
    R"svg(<path d="m16 2-2.3 2.3a3 3 0 0 0 0 4.2l1.8 1.8a3 3 0 0 0 4.2 0L22 8"/><path d="M15 15 3.3 3.3a4.2 4.2 0 0 0 0 6l7.3 7.3c.7.7 2 .7 2.8 0L15 15Zm0 0 7 7"/><path d="m2.1 21.8 6.4-6.3"/><path d="m19 5-7 7"/>)svg"};
const PosLineIconData serviceBell{
    0xF0080,
    R"svg(<path d="M3 20a1 1 0 0 1-1-1v-1a2 2 0 0 1 2-2h16a2 2 0 0 1 2 2v1a1 1 0 0 1-1 1Z"/><path d="M20 16a8 8 0 1 0-16 0"/><path d="M12 4v4"/><path d="M10 4h4"/>)svg"};
const PosLineIconData routeAlt{
    0xF0081,
    R"svg(<circle cx="6" cy="19" r="3"/><path d="M9 19h8.5a3.5 3.5 0 0 0 0-7h-11a3.5 3.5 0 0 1 0-7H15"/><circle cx="18" cy="5" r="3"/>)svg"};
const PosLineIconData folderCheck{
    0xF0082,
    R"svg(<path d="M20 20a2 2 0 0 0 2-2V8a2 2 0 0 0-2-2h-7.9a2 2 0 0 1-1.69-.9L9.6 3.9A2 2 0 0 0 7.93 3H4a2 2 0 0 0-2 2v13a2 2 0 0 0 2 2Z"/><path d="m9 13 2 2 4-4"/>)svg"};
const PosLineIconData clockAlt{0xF0083, R"svg(<circle cx="12" cy="12" r="10"/><path d="M12 6v6l4 2"/>)svg"};
const PosLineIconData magnifier{0xF0084, R"svg(<circle cx="11" cy="11" r="8"/><path d="m21 21-4.3-4.3"/>)svg"};
const PosLineIconData magnifierCross{
    0xF0085,
    R"svg(<path d="m13.5 8.5-5 5"/><path d="m8.5 8.5 5 5"/><circle cx="11" cy="11" r="8"/><path d="m21 21-4.3-4.3"/>)svg"};
const PosLineIconData priceTagAlt{
    0xF0086,
    R"svg(<path d="M12.586 2.586A2 2 0 0 0 11.172 2H4a2 2 0 0 0-2 2v7.172a2 2 0 0 0 .586 1.414l8.704 8.704a2.426 2.426 0 0 0 3.42 0l6.58-6.58a2.426 2.426 0 0 0 0-3.42z"/><circle cx="7.5" cy="7.5" r=".5" fill="currentColor"/>)svg"};
const PosLineIconData cog{
    0xF0088,
    R"svg(<path d="M12.22 2h-.44a2 2 0 0 0-2 2v.18a2 2 0 0 1-1 1.73l-.43.25a2 2 0 0 1-2 0l-.15-.08a2 2 0 0 0-2.73.73l-.22.38a2 2 0 0 0 .73 2.73l.15.1a2 2 0 0 1 1 1.72v.51a2 2 0 0 1-1 1.74l-.15.09a2 2 0 0 0-.73 2.73l.22.38a2 2 0 0 0 2.73.73l.15-.08a2 2 0 0 1 2 0l.43.25a2 2 0 0 1 1 1.73V20a2 2 0 0 0 2 2h.44a2 2 0 0 0 2-2v-.18a2 2 0 0 1 1-1.73l.43-.25a2 2 0 0 1 2 0l.15.08a2 2 0 0 0 2.73-.73l.22-.39a2 2 0 0 0-.73-2.73l-.15-.08a2 2 0 0 1-1-1.74v-.5a2 2 0 0 1 1-1.74l.15-.09a2 2 0 0 0 .73-2.73l-.22-.38a2 2 0 0 0-2.73-.73l-.15.08a2 2 0 0 1-2 0l-.43-.25a2 2 0 0 1-1-1.73V4a2 2 0 0 0-2-2z"/><circle cx="12" cy="12" r="3"/>)svg"};
const PosLineIconData shoppingCart{
    0xF0089,
    R"svg(<circle cx="8" cy="21" r="1"/><circle cx="19" cy="21" r="1"/><path d="M2.05 2.05h2l2.66 12.42a2 2 0 0 0 2 1.58h9.78a2 2 0 0 0 1.95-1.57l1.65-7.43H5.12"/>)svg"};
const PosLineIconData speechBubbleSquare{
    0xF008A, R"svg(<path d="M21 15a2 2 0 0 1-2 2H7l-4 4V5a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2z"/>)svg"};
const PosLineIconData soupBowl{
    0xF008B,
    R"svg(<path d="M12 21a9 9 0 0 0 9-9H3a9 9 0 0 0 9 9Z"/><path d="M7 21h10"/><path d="M19.5 12 22 6"/><path d="M16.25 3c.27.1.8.53.75 1.36-.06.83-.93 1.2-1 2.02-.05.78.34 1.24.73 1.62"/><path d="M11.25 3c.27.1.8.53.74 1.36-.05.83-.93 1.2-.98 2.02-.06.78.33 1.24.72 1.62"/><path d="M6.25 3c.27.1.8.53.75 1.36-.06.83-.93 1.2-1 2.02-.05.78.34 1.24.74 1.62"/>)svg"};
const PosLineIconData star{
    0xF008D,
    R"svg(<polygon points="12 2 15.09 8.26 22 9.27 17 14.14 18.18 21.02 12 17.77 5.82 21.02 7 14.14 2 9.27 8.91 8.26 12 2"/>)svg"};
const PosLineIconData sparkles{
    0xF008E,
    R"svg(<path d="M9.937 15.5A2 2 0 0 0 8.5 14.063l-6.135-1.582a.5.5 0 0 1 0-.962L8.5 9.936A2 2 0 0 0 9.937 8.5l1.582-6.135a.5.5 0 0 1 .963 0L14.063 8.5A2 2 0 0 0 15.5 9.937l6.135 1.581a.5.5 0 0 1 0 .964L15.5 14.063a2 2 0 0 0-1.437 1.437l-1.582 6.135a.5.5 0 0 1-.963 0z"/><path d="M20 3v4"/><path d="M22 5h-4"/><path d="M4 17v2"/><path d="M5 18H3"/>)svg"};
const PosLineIconData stickyNote{
    0xF008F,
    R"svg(<path d="M16 3H5a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2V8Z"/><path d="M15 3v4a2 2 0 0 0 2 2h4"/>)svg"};
const PosLineIconData headset{
    0xF0090,
    R"svg(<path d="M3 11h3a2 2 0 0 1 2 2v3a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-5Zm0 0a9 9 0 1 1 18 0m0 0v5a2 2 0 0 1-2 2h-1a2 2 0 0 1-2-2v-3a2 2 0 0 1 2-2h3Z"/><path d="M21 16v2a4 4 0 0 1-4 4h-5"/>)svg"};
const PosLineIconData arrowsUpDown{
    0xF0092, R"svg(<path d="m21 16-4 4-4-4"/><path d="M17 20V4"/><path d="m3 8 4-4 4 4"/><path d="M7 4v16"/>)svg"};
const PosLineIconData refreshAlt{
    0xF0094,
    R"svg(<path d="M3 12a9 9 0 0 1 9-9 9.75 9.75 0 0 1 6.74 2.74L21 8"/><path d="M21 3v5h-5"/><path d="M21 12a9 9 0 0 1-9 9 9.75 9.75 0 0 1-6.74-2.74L3 16"/><path d="M8 16H3v5"/>)svg"};
const PosLineIconData padlockKeyholeAlt{
    0xF0095,
    R"svg(<circle cx="12" cy="16" r="1"/><rect x="3" y="10" width="18" height="12" rx="2"/><path d="M7 10V7a5 5 0 0 1 10 0v3"/>)svg"};
const PosLineIconData download{
    0xF0096,
    R"svg(<path d="M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4"/><polyline points="7 10 12 15 17 10"/><line x1="12" x2="12" y1="15" y2="3"/>)svg"};
const PosLineIconData knifeForkAlt{
    0xF0097,
    R"svg(<path d="M3 2v7c0 1.1.9 2 2 2h4a2 2 0 0 0 2-2V2"/><path d="M7 2v20"/><path d="M21 15V2a5 5 0 0 0-5 5v6c0 1.1.9 2 2 2h3Zm0 0v7"/>)svg"};
const PosLineIconData tablet{
    0xF0099,
    R"svg(<rect width="16" height="20" x="4" y="2" rx="2" ry="2"/><line x1="12" x2="12.01" y1="18" y2="18"/>)svg"};
const PosLineIconData sliders{
    0xF009B,
    R"svg(<line x1="21" x2="14" y1="4" y2="4"/><line x1="10" x2="3" y1="4" y2="4"/><line x1="21" x2="12" y1="12" y2="12"/><line x1="8" x2="3" y1="12" y2="12"/><line x1="21" x2="16" y1="20" y2="20"/><line x1="12" x2="3" y1="20" y2="20"/><line x1="14" x2="14" y1="2" y2="6"/><line x1="8" x2="8" y1="10" y2="14"/><line x1="16" x2="16" y1="18" y2="22"/>)svg"};
const PosLineIconData shieldCheck{
    0xF009C,
    R"svg(<path d="M20 13c0 5-3.5 7.5-7.66 8.95a1 1 0 0 1-.67-.01C7.5 20.5 4 18 4 13V6a1 1 0 0 1 1-1c2 0 4.5-1.2 6.24-2.72a1.17 1.17 0 0 1 1.52 0C14.51 3.81 17 5 19 5a1 1 0 0 1 1 1z"/><path d="m9 12 2 2 4-4"/>)svg"};
const PosLineIconData bulletedList{
    0xF009E,
    R"svg(<line x1="8" x2="21" y1="6" y2="6"/><line x1="8" x2="21" y1="12" y2="12"/><line x1="8" x2="21" y1="18" y2="18"/><line x1="3" x2="3.01" y1="6" y2="6"/><line x1="3" x2="3.01" y1="12" y2="12"/><line x1="3" x2="3.01" y1="18" y2="18"/>)svg"};
const PosLineIconData eye{
    0xF009F,
    R"svg(<path d="M2.062 12.348a1 1 0 0 1 0-.696 10.75 10.75 0 0 1 19.876 0 1 1 0 0 1 0 .696 10.75 10.75 0 0 1-19.876 0"/><circle cx="12" cy="12" r="3"/>)svg"};
const PosLineIconData eyeOff{
    0xF00A0,
    R"svg(<path d="M10.733 5.076a10.744 10.744 0 0 1 11.205 6.575 1 1 0 0 1 0 .696 10.747 10.747 0 0 1-1.444 2.49"/><path d="M14.084 14.158a3 3 0 0 1-4.242-4.242"/><path d="M17.479 17.499a10.75 10.75 0 0 1-15.417-5.151 1 1 0 0 1 0-.696 10.75 10.75 0 0 1 4.446-5.143"/><path d="m2 2 20 20"/>)svg"};
const PosLineIconData speaker{
    0xF00A1,
    R"svg(<path d="M11 4.702a.705.705 0 0 0-1.203-.498L6.413 7.587A1.4 1.4 0 0 1 5.416 8H3a1 1 0 0 0-1 1v6a1 1 0 0 0 1 1h2.416a1.4 1.4 0 0 1 .997.413l3.383 3.384A.705.705 0 0 0 11 19.298z"/><path d="M16 9a5 5 0 0 1 0 6"/><path d="M19.364 18.364a9 9 0 0 0 0-12.728"/>)svg"};
const PosLineIconData handHeart{
    0xF00A2,
    R"svg(<path d="M11 14h2a2 2 0 1 0 0-4h-3c-.6 0-1.1.2-1.4.6L3 16"/><path d="m7 20 1.6-1.4c.3-.4.8-.6 1.4-.6h4c1.1 0 2.1-.4 2.8-1.2l4.6-4.4a2 2 0 0 0-2.75-2.91l-4.2 3.9"/><path d="m2 15 6 6"/><path d="M19.5 8.5c.7-.7 1.5-1.6 1.5-2.7A2.73 2.73 0 0 0 16 4a2.78 2.78 0 0 0-5 1.8c0 1.2.8 2 1.5 2.8L16 12Z"/>)svg"};
const PosLineIconData warningTriangle{
    0xF00A3,
    R"svg(<path d="m21.73 18-8-14a2 2 0 0 0-3.48 0l-8 14A2 2 0 0 0 4 21h16a2 2 0 0 0 1.73-3"/><path d="M12 9v4"/><path d="M12 17h.01"/>)svg"};
const PosLineIconData wireless{
    0xF00A4,
    R"svg(<path d="M12 20h.01"/><path d="M2 8.82a15 15 0 0 1 20 0"/><path d="M5 12.859a10 10 0 0 1 14 0"/><path d="M8.5 16.429a5 5 0 0 1 7 0"/>)svg"};
}  // namespace PosLineIcons

namespace {

const std::array kIcons{
    PosLineIcons::clock,
    PosLineIcons::wallet,
    PosLineIcons::plus,
    PosLineIcons::plusSquare,
    PosLineIcons::creditCard,
    PosLineIcons::plusCircle,
    PosLineIcons::shieldUser,
    PosLineIcons::archive,
    PosLineIcons::arrowLeft,
    PosLineIcons::chevronDown,
    PosLineIcons::arrowRight,
    PosLineIcons::chevronRight,
    PosLineIcons::arrowUp,
    PosLineIcons::backspace,
    PosLineIcons::columnChart,
    PosLineIcons::umbrella,
    PosLineIcons::prohibited,
    PosLineIcons::wrench,
    PosLineIcons::building,
    PosLineIcons::calendarDays,
    PosLineIcons::merge,
    PosLineIcons::split,
    PosLineIcons::crossCircle,
    PosLineIcons::gift,
    PosLineIcons::shapes,
    PosLineIcons::speechBubble,
    PosLineIcons::check,
    PosLineIcons::checkCircle,
    PosLineIcons::chevronLeft,
    PosLineIcons::chevronRightAlt,
    PosLineIcons::filledDot,
    PosLineIcons::cross,
    PosLineIcons::cloudOff,
    PosLineIcons::cloudCog,
    PosLineIcons::cloudUpload,
    PosLineIcons::contactCard,
    PosLineIcons::contactless,
    PosLineIcons::copy,
    PosLineIcons::creditCardAlt,
    PosLineIcons::dashboard,
    PosLineIcons::wasteBin,
    PosLineIcons::percentBadge,
    PosLineIcons::prohibitedAlt,
    PosLineIcons::folderIncoming,
    PosLineIcons::route,
    PosLineIcons::pencil,
    PosLineIcons::envelope,
    PosLineIcons::alertCircle,
    PosLineIcons::calendarCheck,
    PosLineIcons::calendarCross,
    PosLineIcons::chevronDownAlt,
    PosLineIcons::plusAboveLine,
    PosLineIcons::clipboardCheck,
    PosLineIcons::burger,
    PosLineIcons::funnel,
    PosLineIcons::filterLines,
    PosLineIcons::shieldCross,
    PosLineIcons::shieldAlert,
    PosLineIcons::gridTiles,
    PosLineIcons::people,
    PosLineIcons::questionCircle,
    PosLineIcons::history,
    PosLineIcons::hourglass,
    PosLineIcons::picture,
    PosLineIcons::pictureOff,
    PosLineIcons::arrowsDownUp,
    PosLineIcons::inboxTray,
    PosLineIcons::infoCircle,
    PosLineIcons::packageBox,
    PosLineIcons::share,
    PosLineIcons::chevronDownSmall,
    PosLineIcons::chevronUp,
    PosLineIcons::boldArrowUp,
    PosLineIcons::doubleChevronLeft,
    PosLineIcons::doubleChevronRight,
    PosLineIcons::returnArrow,
    PosLineIcons::priceTag,
    PosLineIcons::deliveryTruck,
    PosLineIcons::padlock,
    PosLineIcons::padlockKeyhole,
    PosLineIcons::openBook,
    PosLineIcons::monitor,
    PosLineIcons::threeDots,
    PosLineIcons::palette,
    PosLineIcons::banknote,
    PosLineIcons::peopleAlt,
    PosLineIcons::personCross,
    PosLineIcons::person,
    PosLineIcons::play,
    PosLineIcons::shopFront,
    PosLineIcons::documentSearch,
    PosLineIcons::plug,
    PosLineIcons::factory,
    PosLineIcons::printer,
    PosLineIcons::qrCode,
    PosLineIcons::scanLine,
    PosLineIcons::listPlus,
    PosLineIcons::dotCircle,
    PosLineIcons::emptyCircle,
    PosLineIcons::receipt,
    PosLineIcons::giftAlt,
    PosLineIcons::refresh,
    PosLineIcons::minus,
    PosLineIcons::minusCircle,
    PosLineIcons::document,
    PosLineIcons::counterClockwise,
    PosLineIcons::knifeFork,
    PosLineIcons::knifeForkCrossed,
    PosLineIcons::serviceBell,
    PosLineIcons::routeAlt,
    PosLineIcons::folderCheck,
    PosLineIcons::clockAlt,
    PosLineIcons::magnifier,
    PosLineIcons::magnifierCross,
    PosLineIcons::priceTagAlt,
    PosLineIcons::cog,
    PosLineIcons::shoppingCart,
    PosLineIcons::speechBubbleSquare,
    PosLineIcons::soupBowl,
    PosLineIcons::star,
    PosLineIcons::sparkles,
    PosLineIcons::stickyNote,
    PosLineIcons::headset,
    PosLineIcons::arrowsUpDown,
    PosLineIcons::refreshAlt,
    PosLineIcons::padlockKeyholeAlt,
    PosLineIcons::download,
    PosLineIcons::knifeForkAlt,
    PosLineIcons::tablet,
    PosLineIcons::sliders,
    PosLineIcons::shieldCheck,
    PosLineIcons::bulletedList,
    PosLineIcons::eye,
    PosLineIcons::eyeOff,
    PosLineIcons::speaker,
    PosLineIcons::handHeart,
    PosLineIcons::warningTriangle,
    PosLineIcons::wireless,
};

}  // namespace

std::span<const PosLineIconData> allLineIcons() { return kIcons; }

const PosLineIconData* lineIconFor(int codePoint) {
    const auto it = std::find_if(kIcons.begin(), kIcons.end(),
                                 [codePoint](const auto& icon) { return icon.codePoint == codePoint; });
    return it == kIcons.end() ? nullptr : &*it;
}

}  // namespace norvek::ds
