// Every text the program shows its user, keyed by name, one column per language: the pet's label
// and lines, the tray tip, the menu, the windows, their messages, the notifications, and what the
// notice reader says of a notice and reads back from it. Code names a key and never writes the
// words; a text with a figure or a name in it is a pattern whose "{}" the code fills in order
// (fillPattern). Looking a text up allocates nothing, so that the pet's frame takes its words from
// here.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// The languages of the table's columns, in their order. A second language is a second column:
// an enumerator here and a second text in every row.
enum class Language : std::uint8_t { zh };
inline constexpr std::size_t languageCount = 1;

// The language the program shows its texts in.
inline constexpr Language shownLanguage = Language::zh;

// In the table's order; `count` is no text, only their number.
enum class TextKey : std::uint16_t {
    // The pet's label and its lines, and the tray tip.
    programName,
    restDay,
    earnedToday,
    countdown,
    overtimeRunning,
    earnedThisMonth,
    paydayIn,
    paydayToday,
    maskedFigure,
    // The program menu.
    menuHide,
    menuShow,
    menuPinned,
    menuFarm,
    menuFishing,
    menuSettings,
    menuWorkingWeek,
    menuRestToday,
    menuWorkToday,
    menuStartOvertime,
    menuEndOvertime,
    menuSmooth,
    menuEco,
    menuStill,
    menuClickThrough,
    menuMask,
    menuTrayAmount,
    menuOpacity,
    menuSize,
    menuPercent,
    menuStartWithWindows,
    menuExit,
    menuSaveFailed,
    overtimeSaveFailed,
    startWithWindowsFailed,
    // What every form has.
    save,
    cancel,
    quit,
    formSaveFailed,
    dailyWageLabel,
    monthlyWageLabel,
    // The weekdays, Monday first.
    monday,
    tuesday,
    wednesday,
    thursday,
    friday,
    saturday,
    sunday,
    // What to correct in a form, on its error line.
    wageMessage,
    monthlyWageMessage,
    timeFormatMessage,
    sameDayOrderMessage,
    dayShiftOrderMessage,
    nightShiftOrderMessage,
    breakFormatMessage,
    breakIncompleteMessage,
    breakOutsideMessage,
    breakWholeShiftMessage,
    noWorkdayMessage,
    hotkeyMessage,
    opacityMessage,
    sizeMessage,
    paydayMessage,
    ownHoursIncompleteMessage,
    ownDayShiftOrderMessage,
    ownNightShiftOrderMessage,
    bigWeekMessage,
    overtimeRateMessage,
    // The settings window, also the first-use window.
    firstUseHint,
    settingsHint,
    settingsStartLabel,
    settingsEndLabel,
    firstUseShiftNote,
    nightShiftNote,
    dayShiftNote,
    requiredNote,
    // The working-week window: its title, its pages and their controls.
    workingWeekTitle,
    payPage,
    weekPage,
    overtimePage,
    petPage,
    dailyPay,
    monthlyPay,
    actualMonthlyPay,
    startLabel,
    endLabel,
    nightShift,
    breakLabel,
    timeTo,
    noBreakNote,
    ownHoursNote,
    workdaysLabel,
    alternateWeeks,
    bigWeekLabel,
    thisWeekBig,
    thisWeekSmall,
    chinaHolidays,
    importNoticeButton,
    userDaysLabel,
    overtimePaid,
    workdayOvertime,
    restDayOvertime,
    holidayOvertime,
    overtimeRatesNote,
    countdownSwitch,
    hideKeyLabel,
    hideKeyNote,
    monthLineSwitch,
    paydayLabel,
    paydayNote,
    noCaptureSwitch,
    captureRefused,
    remindShiftEndSwitch,
    remindPaydaySwitch,
    // The working-week window's reports of the calendar and the day files.
    builtInYears,
    importedYears,
    listJoiner,
    otherYears,
    thisYearUnknown,
    cutMark,
    skippedLinesHere,
    skippedLinesIn,
    skippedLine,
    moreSkippedLines,
    userDaysUnreadable,
    userDaysMissing,
    userDaysAllRead,
    calendarUnreadable,
    calendarKept,
    overtimeUnreadable,
    // The notice import window.
    noticeImportTitle,
    pasteNote,
    yearLabel,
    yearNote,
    readBackLabel,
    pasteTooLong,
    yearNotTold,
    calendarWriteFailed,
    calendarUnreadableAt,
    // The notice import from the command line.
    noticeFileMissing,
    noticeFileUnreadable,
    noticeEncodingUnknown,
    noticeNotImported,
    calendarUnwrittenAt,
    noticeImportedAt,
    // The notice reader: what is wrong with a notice, and what it read.
    noticeTooLong,
    noticeNoItems,
    noticeYearUnknown,
    noticeYearOutside,
    noticeFestivalsMissing,
    noticeOnLine,
    noticeControlCharacter,
    noticeNumberMissing,
    noticeItemUnreadable,
    noticeClauseUnreadable,
    noticeNoRestDay,
    noticeDateUnreal,
    noticeDateOutside,
    noticeWeekdayWrong,
    noticeDayTwice,
    noticeDayRestAndWork,
    noticeRangeBackwards,
    noticeCountWrong,
    monthDay,
    fullDate,
    summaryYear,
    summaryYearOfDocument,
    summaryHoliday,
    summaryWorkDays,
    summaryDay,
    dayRun,
    // Notifications and message boxes.
    fileUnreadable,
    fileLinesSkipped,
    partsJoiner,
    seeWorkingWeek,
    hideKeyTaken,
    captureRefusedNotice,
    positionSaveFailed,
    configFolderFailed,
    yearNotBuiltIn,
    nextYearAwaited,
    // The reminders.
    shiftEndReminder,
    shiftEndReminderMasked,
    paydayReminder,
    // The pay history: the menu's item, its window, history.txt's skipped lines (why, by
    // HistoryFault), the export's header, weekdays, kinds of day (by DayKind) and name, and the
    // picture's tags (by DayKind from restDay) and patterns.
    menuHistory,
    historyTitle,
    previousMonth,
    nextMonth,
    exportCsv,
    csvFileName,
    csvRangeMessage,
    csvWriteFailed,
    historyUnreadable,
    historySkippedLine,
    historyFaultDate,
    historyFaultDashNotFirst,
    historyFaultNotAfterPrevious,
    historyFaultNotAPair,
    historyFaultUnknownKey,
    historyFaultRepeatedKey,
    historyFaultValue,
    historyCsvHeader,
    mondayLetter,
    tuesdayLetter,
    wednesdayLetter,
    thursdayLetter,
    fridayLetter,
    saturdayLetter,
    sundayLetter,
    workdayKind,
    restDayKind,
    statutoryHolidayKind,
    makeUpWorkdayKind,
    leaveKind,
    restDayTag,
    statutoryHolidayTag,
    makeUpWorkdayTag,
    leaveTag,
    monthTitle,
    monthTotal,
    yearTotal,
    trayOverflowNotice,
    count
};

struct TextRow {
    TextKey key;
    std::array<std::wstring_view, languageCount> texts; // by Language; each ends in a null character
};

// One row a key, in the keys' order. Here for what is known of the texts before the program runs
// (textRoom); the program looks them up through shownText.
inline constexpr TextRow textRows[] = {
    {TextKey::programName, {L"brindlework"}},
    {TextKey::restDay, {L"今日休息"}},
    {TextKey::earnedToday, {L"已赚 {} rmb"}},
    {TextKey::countdown, {L"距下班 {}"}},
    {TextKey::overtimeRunning, {L"加班 {}"}},
    {TextKey::earnedThisMonth, {L"本月已赚 {} rmb"}},
    {TextKey::paydayIn, {L"距发薪 {} 天"}},
    {TextKey::paydayToday, {L"今天发薪"}},
    // Any amount masked: the same four characters, so that the length tells nothing.
    {TextKey::maskedFigure, {L"****"}},

    {TextKey::menuHide, {L"隐藏"}},
    {TextKey::menuShow, {L"显示"}},
    {TextKey::menuPinned, {L"置顶"}},
    {TextKey::menuFarm, {L"农民锄地"}},
    {TextKey::menuFishing, {L"池塘钓鱼"}},
    {TextKey::menuSettings, {L"薪资与时间设置…"}},
    {TextKey::menuWorkingWeek, {L"工作周与更多设置…"}},
    {TextKey::menuRestToday, {L"今天休息"}},
    {TextKey::menuWorkToday, {L"今天上班"}},
    {TextKey::menuStartOvertime, {L"开始加班"}},
    {TextKey::menuEndOvertime, {L"结束加班"}},
    {TextKey::menuSmooth, {L"流畅"}},
    {TextKey::menuEco, {L"省电"}},
    {TextKey::menuStill, {L"静止"}},
    {TextKey::menuClickThrough, {L"鼠标穿透"}},
    {TextKey::menuMask, {L"隐藏金额"}},
    {TextKey::menuTrayAmount, {L"图标显示金额"}},
    {TextKey::menuOpacity, {L"不透明度"}},
    {TextKey::menuSize, {L"大小"}},
    {TextKey::menuPercent, {L"{}%"}},
    {TextKey::menuStartWithWindows, {L"开机启动"}},
    {TextKey::menuExit, {L"退出 {}"}},
    {TextKey::menuSaveFailed, {L"配置保存失败，未应用修改。"}},
    {TextKey::overtimeSaveFailed, {L"加班记录保存失败（overtime.txt），未作更改。"}},
    {TextKey::startWithWindowsFailed, {L"开机启动设置失败，未作更改。"}},

    {TextKey::save, {L"保存"}},
    {TextKey::cancel, {L"取消"}},
    {TextKey::quit, {L"退出"}},
    {TextKey::formSaveFailed, {L"配置保存失败；未应用修改，请检查用户目录权限。"}},
    {TextKey::dailyWageLabel, {L"日薪（元）"}},
    {TextKey::monthlyWageLabel, {L"月薪（元）"}},

    {TextKey::monday, {L"周一"}},
    {TextKey::tuesday, {L"周二"}},
    {TextKey::wednesday, {L"周三"}},
    {TextKey::thursday, {L"周四"}},
    {TextKey::friday, {L"周五"}},
    {TextKey::saturday, {L"周六"}},
    {TextKey::sunday, {L"周日"}},

    {TextKey::wageMessage, {L"日薪须为非负有限数字，最多两位小数（0 元合法）。"}},
    {TextKey::monthlyWageMessage, {L"月薪须为非负有限数字，最多两位小数（0 元合法）。"}},
    {TextKey::timeFormatMessage, {L"时间请使用 24 小时制 HH:mm，例如 09:00。"}},
    {TextKey::sameDayOrderMessage, {L"下班时间须晚于上班时间；仅支持同日班次。"}},
    {TextKey::dayShiftOrderMessage, {L"下班时间须晚于上班时间；次日下班请选择夜班。"}},
    {TextKey::nightShiftOrderMessage, {L"夜班次日下班，下班时间须早于上班时间。"}},
    {TextKey::breakFormatMessage, {L"午休时间请使用 24 小时制 HH:mm，例如 12:00。"}},
    {TextKey::breakIncompleteMessage, {L"请同时填写午休的开始和结束，或都留空。"}},
    {TextKey::breakOutsideMessage, {L"午休须在上下班时间之内，且开始早于结束。"}},
    {TextKey::breakWholeShiftMessage, {L"午休不能占满整个班次，须留有工作时间。"}},
    {TextKey::noWorkdayMessage, {L"请至少选择一个工作日。"}},
    {TextKey::hotkeyMessage,
     {L"快捷键须形如 ctrl+alt+shift+b：修饰键按此顺序、至少一个，键为 a–z、0–9 或 f1–f24；留空即不用。"}},
    {TextKey::opacityMessage, {L"不透明度只能是 100%、80%、60% 或 40%。"}},
    {TextKey::sizeMessage, {L"大小只能是 100%、150% 或 200%。"}},
    {TextKey::paydayMessage, {L"发薪日须为 1 到 31 之间的一天。"}},
    // {}: a weekday.
    {TextKey::ownHoursIncompleteMessage, {L"{}的班次请同时填写上班和下班时间，或都留空（按主班次）。"}},
    {TextKey::ownDayShiftOrderMessage, {L"{}的下班时间须晚于上班时间；次日下班请选择夜班。"}},
    {TextKey::ownNightShiftOrderMessage, {L"{}的夜班次日下班，下班时间须早于上班时间。"}},
    {TextKey::bigWeekMessage, {L"大周请至少选择一个工作日。"}},
    {TextKey::overtimeRateMessage, {L"加班倍数须为 0 到 10 的数字，最多两位小数，例如 1.5。"}},

    {TextKey::firstUseHint, {L"首次使用，请先设置日薪与上下班时间"}},
    {TextKey::settingsHint, {L"按北京时间，工作时段内均匀累计"}},
    {TextKey::settingsStartLabel, {L"上班时间（HH:mm）"}},
    {TextKey::settingsEndLabel, {L"下班时间（HH:mm）"}},
    {TextKey::firstUseShiftNote, {L"北京时间 · 24 小时制 · 仅支持同日班次"}},
    {TextKey::nightShiftNote, {L"北京时间 · 24 小时制 · 夜班：下班时间在次日"}},
    {TextKey::dayShiftNote, {L"北京时间 · 24 小时制 · 夜班与午休见“工作周与更多设置”"}},
    {TextKey::requiredNote, {L"三项必填；有效保存后才显示桌面金额。"}},

    // The program's notices name this title to send the user there.
    {TextKey::workingWeekTitle, {L"工作周与更多设置"}},
    {TextKey::payPage, {L"工资与班次"}},
    {TextKey::weekPage, {L"工作周"}},
    {TextKey::overtimePage, {L"加班"}},
    {TextKey::petPage, {L"宠物"}},
    {TextKey::dailyPay, {L"日薪"}},
    {TextKey::monthlyPay, {L"月薪（每天按 21.75 天折算）"}},
    {TextKey::actualMonthlyPay, {L"月薪（按当月实际工作日）"}},
    {TextKey::startLabel, {L"上班时间"}},
    {TextKey::endLabel, {L"下班时间"}},
    {TextKey::nightShift, {L"夜班：下班时间在次日（如 22:00 至 06:00）"}},
    {TextKey::breakLabel, {L"午休"}},
    {TextKey::timeTo, {L"至"}},
    {TextKey::noBreakNote, {L"两项都留空即不午休"}},
    {TextKey::ownHoursNote, {L"单独设置某天的上下班时间（如周五 09:00 至 17:00）；留空即按上面的班次。"}},
    {TextKey::workdaysLabel, {L"工作日"}},
    {TextKey::alternateWeeks, {L"大小周：大周与小周隔周交替（小周按上面的工作日）"}},
    {TextKey::bigWeekLabel, {L"大周工作日"}},
    {TextKey::thisWeekBig, {L"本周是大周"}},
    {TextKey::thisWeekSmall, {L"本周是小周"}},
    {TextKey::chinaHolidays, {L"按中国法定节假日休息，调休日上班"}},
    {TextKey::importNoticeButton, {L"导入放假通知…"}},
    {TextKey::userDaysLabel, {L"自定日期 holidays.txt（与设置文件在同一文件夹）"}},
    {TextKey::overtimePaid, {L"加班计薪（不勾选则只显示加班时长，金额不增加）"}},
    {TextKey::workdayOvertime, {L"工作日加班"}},
    {TextKey::restDayOvertime, {L"休息日加班"}},
    {TextKey::holidayOvertime, {L"法定节假日加班"}},
    {TextKey::overtimeRatesNote,
     {L"倍数为 0 到 10，最多两位小数。劳动法规定的最低标准：工作日 1.5 倍、休息日 2 倍、法定节假日 3 倍。"
      L"时薪 = 日薪 ÷ 当天的工作小时数（休息日按上面的班次）。法定节假日只按法律所列的日子计，需打开法定节假日。"
      L"在托盘菜单“开始加班”“结束加班”记录，保存在 overtime.txt。"}},
    {TextKey::countdownSwitch, {L"显示下班倒计时（距下班 H:MM:SS）"}},
    {TextKey::hideKeyLabel, {L"隐藏快捷键"}},
    {TextKey::hideKeyNote, {L"如 ctrl+alt+shift+b；留空即不用"}},
    {TextKey::monthLineSwitch, {L"显示本月已赚（本月已赚 X rmb）"}},
    {TextKey::paydayLabel, {L"发薪日"}},
    {TextKey::paydayNote, {L"每月几号（1–31），显示“距发薪 N 天”；遇休息日按之前的工作日；留空即不显示"}},
    {TextKey::noCaptureSwitch, {L"共享屏幕和截图时不显示宠物"}},
    {TextKey::captureRefused, {L"当前系统不支持：共享屏幕和截图中仍会显示宠物。"}},
    {TextKey::remindShiftEndSwitch, {L"下班时提醒"}},
    {TextKey::remindPaydaySwitch, {L"发薪日提醒"}},

    // {}: the first and the last year.
    {TextKey::builtInYears, {L"内置法定节假日：{}–{} 年；"}},
    // {}: the years, joined.
    {TextKey::importedYears, {L"已导入：{} 年；"}},
    // Between the items of a list: years, festivals, days.
    {TextKey::listJoiner, {L"、"}},
    {TextKey::otherYears, {L"其他年份只按所选工作日"}},
    {TextKey::thisYearUnknown, {L"今年（{} 年）的放假安排尚未内置或导入"}},
    // The end of a line cut short.
    {TextKey::cutMark, {L"…"}},
    // {}: a count of lines; with a file's name before it.
    {TextKey::skippedLinesHere, {L"以下 {} 行无法识别，已跳过："}},
    {TextKey::skippedLinesIn, {L"{} 中以下 {} 行无法识别，已跳过："}},
    // {}: the line's number, then its text.
    {TextKey::skippedLine, {L"第 {} 行：{}"}},
    {TextKey::moreSkippedLines, {L"…… 另有 {} 行"}},
    {TextKey::userDaysUnreadable, {L"无法读取此文件，其中的日期未生效。"}},
    {TextKey::userDaysMissing, {L"尚无此文件；托盘菜单“今天休息”“今天上班”会写入它。"}},
    {TextKey::userDaysAllRead, {L"每一行都已读入，没有跳过的行。"}},
    {TextKey::calendarUnreadable, {L"calendar.txt 无法读取，其中导入的放假安排未生效。"}},
    {TextKey::calendarKept, {L"导入的放假安排保存在 calendar.txt（与设置文件在同一文件夹）。"}},
    {TextKey::overtimeUnreadable, {L"overtime.txt 无法读取，其中的加班记录未生效。"}},

    {TextKey::noticeImportTitle, {L"导入放假通知"}},
    {TextKey::pasteNote, {L"把国务院办公厅的放假通知粘贴到下面：整页文字，或只含“一、元旦：……”等编号的各行。"}},
    {TextKey::yearLabel, {L"年份"}},
    {TextKey::yearNote, {L"通知中看不出年份时才需填写"}},
    {TextKey::readBackLabel, {L"读到的安排（保存前请核对）"}},
    {TextKey::pasteTooLong, {L"粘贴的文字超过 1 MB，未读取。"}},
    {TextKey::yearNotTold, {L"看不出是哪一年的安排：请在“年份”中填写。"}},
    {TextKey::calendarWriteFailed, {L"无法写入 calendar.txt，未作更改；请检查设置文件所在文件夹的权限。"}},
    // {}: calendar.txt's path.
    {TextKey::calendarUnreadableAt, {L"无法读取 {}，未作更改。"}},
    // {}: the notice file's path.
    {TextKey::noticeFileMissing, {L"没有这个通知文件：{}"}},
    {TextKey::noticeFileUnreadable, {L"无法读取通知文件（不是普通文件，或大于 2 MB）：{}"}},
    {TextKey::noticeEncodingUnknown, {L"通知文件的编码无法识别（应为 UTF-8、带 BOM 的 UTF-16 或 GBK）：{}"}},
    // {}: why the reader refused the notice.
    {TextKey::noticeNotImported, {L"{}未导入。"}},
    // {}: calendar.txt's path.
    {TextKey::calendarUnwrittenAt, {L"无法写入 {}，未作更改。"}},
    {TextKey::noticeImportedAt, {L"已导入：{}"}},

    {TextKey::noticeTooLong, {L"文字超过 1 MB，未读取。"}},
    {TextKey::noticeNoItems, {L"没有找到放假安排：通知中应有“一、元旦：1月1日放假……”这样的编号行。"}},
    {TextKey::noticeYearUnknown, {L"无法判断是哪一年的安排：没有“关于YYYY年部分节假日安排”这样的标题。"}},
    // {}: the year the notice names.
    {TextKey::noticeYearOutside, {L"{} 年不在可导入的年份之内。"}},
    // {}: the festivals, joined.
    {TextKey::noticeFestivalsMissing, {L"通知缺少节日：{}。"}},
    // {}: the line's number, then what is wrong on it: one of the texts after this one.
    {TextKey::noticeOnLine, {L"第 {} 行：{}"}},
    {TextKey::noticeControlCharacter, {L"含有通知中不应出现的控制字符。"}},
    // {}: the missing item's numeral.
    {TextKey::noticeNumberMissing, {L"缺少“{}、”（编号不连续）。"}},
    // {}: the words as the notice writes them.
    {TextKey::noticeItemUnreadable, {L"无法读出“{}”。"}},
    {TextKey::noticeClauseUnreadable, {L"无法识别“{}”。"}},
    // {}: the holiday's name.
    {TextKey::noticeNoRestDay, {L"“{}”没有放假日期。"}},
    // {}: a date; then the notice's year.
    {TextKey::noticeDateUnreal, {L"{}不存在。"}},
    {TextKey::noticeDateOutside, {L"{}不在 {} 年的安排之内。"}},
    // {}: the date, its weekday, then the weekday written beside it.
    {TextKey::noticeWeekdayWrong, {L"{}是{}，括号中写的是{}。"}},
    {TextKey::noticeDayTwice, {L"{}在通知中写了两次。"}},
    {TextKey::noticeDayRestAndWork, {L"{}既是放假日又是上班日。"}},
    // {}: the last day, then the first.
    {TextKey::noticeRangeBackwards, {L"{}早于{}。"}},
    // {}: the first and the last day, the days between them, then the count written.
    {TextKey::noticeCountWrong, {L"{}至{}是 {} 天，与“共{}天”不符。"}},
    // {}: the month and the day; with the year before them.
    {TextKey::monthDay, {L"{}月{}日"}},
    {TextKey::fullDate, {L"{}年{}月{}日"}},
    // {}: the notice's year; then its document's number.
    {TextKey::summaryYear, {L"{} 年"}},
    {TextKey::summaryYearOfDocument, {L"{} 年（{}）"}},
    // {}: the holiday's name, its days off and their count.
    {TextKey::summaryHoliday, {L"{}：放假 {}，共 {} 天"}},
    // {}: the holiday's line, then its make-up working days.
    {TextKey::summaryWorkDays, {L"{}；上班 {}"}},
    // {}: a date, then its weekday.
    {TextKey::summaryDay, {L"{}（{}）"}},
    // {}: the first and the last day of days in a row.
    {TextKey::dayRun, {L"{}至{}"}},

    // {}: a file's name; with the count of its lines after it.
    {TextKey::fileUnreadable, {L"{} 无法读取，其中的日期未生效"}},
    {TextKey::fileLinesSkipped, {L"{} 中有 {} 行无法识别，已跳过"}},
    {TextKey::partsJoiner, {L"；"}},
    // {}: what was left unread, then the working-week window's title.
    {TextKey::seeWorkingWeek, {L"{}。可在“{}”窗口中查看。"}},
    // {}: the combination, then the menu item of the working-week window.
    {TextKey::hideKeyTaken, {L"隐藏快捷键 {} 已被其他程序占用，未能启用。可在“{}”里换一个。"}},
    {TextKey::captureRefusedNotice, {L"当前系统不支持在共享屏幕时隐藏宠物"}},
    {TextKey::positionSaveFailed, {L"位置保存失败，下次启动仍使用原位置。"}},
    {TextKey::configFolderFailed, {L"无法创建用户配置目录。"}},
    // {}: the year, then the title of the window to import it in.
    {TextKey::yearNotBuiltIn, {L"未内置 {} 年的法定节假日安排，暂按所选工作日计薪。可在“{}”中导入国务院放假通知。"}},
    {TextKey::nextYearAwaited, {L"尚未导入 {} 年的法定节假日安排。国务院发布通知后，可在“{}”中导入。"}},

    // {}: the shift's whole pay with its day's overtime so far.
    {TextKey::shiftEndReminder, {L"下班啦！今天已赚 {} rmb"}},
    {TextKey::shiftEndReminderMasked, {L"下班啦！"}},
    {TextKey::paydayReminder, {L"今天发薪！"}},

    {TextKey::menuHistory, {L"收入记录…"}},
    {TextKey::historyTitle, {L"收入记录"}},
    {TextKey::previousMonth, {L"‹"}},
    {TextKey::nextMonth, {L"›"}},
    {TextKey::exportCsv, {L"导出 CSV…"}},
    // {}: the first and the last day of the range.
    {TextKey::csvFileName, {L"收入记录 {} 至 {}.csv"}},
    {TextKey::csvRangeMessage, {L"日期请写成 YYYY-MM-DD，且开始不晚于结束，例如 2026-01-01 至 2026-03-31。"}},
    // {}: the file's path.
    {TextKey::csvWriteFailed, {L"无法写入 {}（文件可能正在其他程序中打开），未作更改。"}},
    {TextKey::historyUnreadable, {L"history.txt 无法读取，每天都按当前设置计薪。"}},
    // {}: the line's number, why it was skipped, then its text.
    {TextKey::historySkippedLine, {L"第 {} 行（{}）：{}"}},
    {TextKey::historyFaultDate, {L"开头应是日期 YYYY-MM-DD 或 -"}},
    {TextKey::historyFaultDashNotFirst, {L"“-” 只能用在第一条记录"}},
    {TextKey::historyFaultNotAfterPrevious, {L"日期须晚于上一条记录"}},
    {TextKey::historyFaultNotAPair, {L"设置应写成 键=值"}},
    {TextKey::historyFaultUnknownKey, {L"含有不是工资设置的键"}},
    {TextKey::historyFaultRepeatedKey, {L"有重复的键"}},
    {TextKey::historyFaultValue, {L"缺少工资或上下班时间，或有无效的值"}},
    // The export's first line, its columns parted by commas.
    {TextKey::historyCsvHeader, {L"日期,星期,类型,工时,工资,加班工资,合计"}},
    {TextKey::mondayLetter, {L"一"}},
    {TextKey::tuesdayLetter, {L"二"}},
    {TextKey::wednesdayLetter, {L"三"}},
    {TextKey::thursdayLetter, {L"四"}},
    {TextKey::fridayLetter, {L"五"}},
    {TextKey::saturdayLetter, {L"六"}},
    {TextKey::sundayLetter, {L"日"}},
    {TextKey::workdayKind, {L"工作日"}},
    {TextKey::restDayKind, {L"休息日"}},
    {TextKey::statutoryHolidayKind, {L"法定节假日"}},
    {TextKey::makeUpWorkdayKind, {L"调休上班"}},
    {TextKey::leaveKind, {L"请假"}},
    {TextKey::restDayTag, {L"休"}},
    {TextKey::statutoryHolidayTag, {L"节"}},
    {TextKey::makeUpWorkdayTag, {L"班"}},
    {TextKey::leaveTag, {L"假"}},
    // {}: the year and the month.
    {TextKey::monthTitle, {L"{}年{}月"}},
    // {}: the month's total.
    {TextKey::monthTotal, {L"合计 {} rmb"}},
    // {}: the year, then its total so far.
    {TextKey::yearTotal, {L"{}年累计 {} rmb"}},
    // Told when the amount in the icon is switched on: the system may keep a new icon out of sight.
    {TextKey::trayOverflowNotice,
     {L"若图标在任务栏隐藏区域，可在“设置 → 个性化 → 任务栏 → 其他系统托盘图标”中让它一直显示。"}},
};

// The key's text in `language`; its data ends in a null character, for the system's calls. Looked
// up in texts.cpp alone, so that the program holds one copy of the words.
std::wstring_view shownText(TextKey key, Language language = shownLanguage);

// The most characters the key's text has in any language, for room kept ahead for it.
constexpr std::size_t textRoom(TextKey key) {
    std::size_t room = 0;
    for (const std::wstring_view text : textRows[static_cast<std::size_t>(key)].texts)
        room = std::max(room, text.size());
    return room;
}

// The weekday's name, by ISO number from 1 (Monday) to 7.
constexpr TextKey weekdayName(int isoWeekday) {
    return static_cast<TextKey>(static_cast<int>(TextKey::monday) + isoWeekday - 1);
}

// The weekday's one character, as the pay history writes it, by ISO number from 1 (Monday) to 7.
constexpr TextKey weekdayLetter(int isoWeekday) {
    return static_cast<TextKey>(static_cast<int>(TextKey::mondayLetter) + isoWeekday - 1);
}

// `pattern` written piece by piece through `append`, each "{}" replaced by the next of `values`
// in order; a "{}" past the last value stays as it is. Wide for the system's calls, UTF-8 for the
// notice reader's.
template <class Char, class Append>
constexpr void fillPattern(std::basic_string_view<Char> pattern,
                           std::initializer_list<std::type_identity_t<std::basic_string_view<Char>>> values,
                           Append&& append) {
    constexpr Char place[] = {Char('{'), Char('}'), Char()};
    const auto* value = values.begin();
    std::size_t from = 0;
    for (std::size_t at = pattern.find(place); at != pattern.npos && value != values.end();
         at = pattern.find(place, from)) {
        append(pattern.substr(from, at - from));
        append(*value++);
        from = at + 2;
    }
    append(pattern.substr(from));
}

// The key's text with its "{}" filled by `values`, in order.
std::wstring filledText(TextKey pattern, std::initializer_list<std::wstring_view> values);

// The same in UTF-8, for the code that works in it (the notice reader): the text is converted once,
// its values not at all.
std::string filledUtf8(TextKey pattern, std::initializer_list<std::string_view> values = {});
