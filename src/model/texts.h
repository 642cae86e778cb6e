// Every text the program shows its user, keyed by name, one column per language: the pet's label
// and lines, the tray tip, the menu, the windows, their messages, the notifications, and what the
// notice reader says of a notice and reads back from it. Code names a key and never writes the
// words; a text with a figure or a name in it is a pattern whose "{}" the code fills in order
// (fillPattern). Looking a text up allocates nothing (but for English's first, which widens its
// column once), so that the pet's frame takes its words from here.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// The languages of the table's columns, in their order. Another language is another column: an
// enumerator here and one more text in every row.
enum class Language : std::uint8_t { zh, en };
inline constexpr std::size_t languageCount = 2;

// The language the program shows its texts in: Chinese until it is told another.
Language shownLanguage();
void showLanguage(Language language);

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
    paydayInOneDay,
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
    // Scene packs: why a line of scene.ini or a file of a pack is refused, where, and the summary
    // of a pack that passes; the menu's, the pet page's and the notification's words.
    sceneProblemAtLine,
    sceneProblemInFile,
    sceneProblemDetail,
    packFolderMissing,
    sceneIniMissing,
    sceneIniTooLarge,
    noWorkingClip,
    lineNotUtf8,
    lineNotKeyValue,
    unknownSceneKey,
    repeatedSceneKey,
    badPackName,
    badArtScale,
    badScenePoint,
    badClip,
    badFrameCount,
    badFrameTimes,
    badPackFileName,
    badCoinFrames,
    coinsWithoutClip,
    packFileMissing,
    packFileNotPlain,
    pngTooLarge,
    notPng,
    pngTruncated,
    pngBadCrc,
    pngTooWide,
    pngSixteenBits,
    pngInterlaced,
    pngUnsupported,
    pngUndecodable,
    widthNotDivisible,
    frameTooLarge,
    frameOutside,
    coinOutside,
    packTooLarge,
    allTransparent,
    clipSummary,
    clipCoins,
    coinJoiner,
    noCoins,
    menuOpenScenes,
    scenesFolderFailed,
    packRefusedNotice,
    packsLabel,
    noScenePacks,
    packByAuthor,
    packUsable,
    packUnusable,
    packProblem,
    // The languages, each by its own name, whatever the language shown: the menu's, and the
    // first-use window's choice.
    menuLanguage,
    languageChoiceLabel,
    chineseName,
    englishName,
    count
};

struct TextRow {
    TextKey key;
    std::array<std::wstring_view, languageCount> texts; // by Language; each ends in a null character
};

// One row a key, in the keys' order. Read only while the program is compiled: texts.cpp packs each
// column into one run of texts, and the program looks them up through shownText.
inline constexpr TextRow textRows[] = {
    {TextKey::programName, {L"brindlework", L"brindlework"}},
    {TextKey::restDay, {L"今日休息", L"Day off"}},
    {TextKey::earnedToday, {L"已赚 {} rmb", L"Earned {} rmb"}},
    {TextKey::countdown, {L"距下班 {}", L"Off in {}"}},
    {TextKey::overtimeRunning, {L"加班 {}", L"Overtime {}"}},
    {TextKey::earnedThisMonth, {L"本月已赚 {} rmb", L"This month {} rmb"}},
    {TextKey::paydayIn, {L"距发薪 {} 天", L"Payday in {} days"}},
    // The same for a count of one, for the languages that say it apart.
    {TextKey::paydayInOneDay, {L"距发薪 {} 天", L"Payday in {} day"}},
    {TextKey::paydayToday, {L"今天发薪", L"Payday today"}},
    // Any amount masked: the same four characters, so that the length tells nothing.
    {TextKey::maskedFigure, {L"****", L"****"}},

    {TextKey::menuHide, {L"隐藏", L"Hide"}},
    {TextKey::menuShow, {L"显示", L"Show"}},
    {TextKey::menuPinned, {L"置顶", L"Always on top"}},
    {TextKey::menuFarm, {L"农民锄地", L"Farmer hoeing"}},
    {TextKey::menuFishing, {L"池塘钓鱼", L"Pond fishing"}},
    {TextKey::menuSettings, {L"薪资与时间设置…", L"Pay and hours…"}},
    {TextKey::menuWorkingWeek, {L"工作周与更多设置…", L"Working week and more…"}},
    {TextKey::menuRestToday, {L"今天休息", L"Day off today"}},
    {TextKey::menuWorkToday, {L"今天上班", L"Work today"}},
    {TextKey::menuStartOvertime, {L"开始加班", L"Start overtime"}},
    {TextKey::menuEndOvertime, {L"结束加班", L"End overtime"}},
    {TextKey::menuSmooth, {L"流畅", L"Smooth"}},
    {TextKey::menuEco, {L"省电", L"Power saving"}},
    {TextKey::menuStill, {L"静止", L"No animation"}},
    {TextKey::menuClickThrough, {L"鼠标穿透", L"Click-through"}},
    {TextKey::menuMask, {L"隐藏金额", L"Hide amounts"}},
    {TextKey::menuTrayAmount, {L"图标显示金额", L"Amount in icon"}},
    {TextKey::menuOpacity, {L"不透明度", L"Opacity"}},
    {TextKey::menuSize, {L"大小", L"Size"}},
    {TextKey::menuPercent, {L"{}%", L"{}%"}},
    {TextKey::menuStartWithWindows, {L"开机启动", L"Start with Windows"}},
    {TextKey::menuExit, {L"退出 {}", L"Exit {}"}},
    {TextKey::menuSaveFailed, {L"配置保存失败，未应用修改。", L"Could not save the settings; nothing was changed."}},
    {TextKey::overtimeSaveFailed,
     {L"加班记录保存失败（overtime.txt），未作更改。",
      L"Could not save overtime (overtime.txt); nothing was changed."}},
    {TextKey::startWithWindowsFailed,
     {L"开机启动设置失败，未作更改。", L"Could not set start with Windows; nothing was changed."}},

    {TextKey::save, {L"保存", L"Save"}},
    {TextKey::cancel, {L"取消", L"Cancel"}},
    {TextKey::quit, {L"退出", L"Exit"}},
    {TextKey::formSaveFailed,
     {L"配置保存失败；未应用修改，请检查用户目录权限。",
      L"Could not save the settings; nothing was changed. Check your user folder's permissions."}},
    {TextKey::dailyWageLabel, {L"日薪（元）", L"Daily pay (rmb)"}},
    {TextKey::monthlyWageLabel, {L"月薪（元）", L"Monthly pay (rmb)"}},

    {TextKey::monday, {L"周一", L"Mon"}},
    {TextKey::tuesday, {L"周二", L"Tue"}},
    {TextKey::wednesday, {L"周三", L"Wed"}},
    {TextKey::thursday, {L"周四", L"Thu"}},
    {TextKey::friday, {L"周五", L"Fri"}},
    {TextKey::saturday, {L"周六", L"Sat"}},
    {TextKey::sunday, {L"周日", L"Sun"}},

    {TextKey::wageMessage,
     {L"日薪须为非负有限数字，最多两位小数（0 元合法）。",
      L"Daily pay must be a number, 0 or more, with at most two decimal places."}},
    {TextKey::monthlyWageMessage,
     {L"月薪须为非负有限数字，最多两位小数（0 元合法）。",
      L"Monthly pay must be a number, 0 or more, with at most two decimal places."}},
    {TextKey::timeFormatMessage,
     {L"时间请使用 24 小时制 HH:mm，例如 09:00。", L"Enter times as 24-hour HH:mm, e.g. 09:00."}},
    {TextKey::sameDayOrderMessage,
     {L"下班时间须晚于上班时间；仅支持同日班次。",
      L"The end must be later than the start; only same-day shifts are supported."}},
    {TextKey::dayShiftOrderMessage,
     {L"下班时间须晚于上班时间；次日下班请选择夜班。",
      L"The end must be later than the start; for an end the next day, choose night shift."}},
    {TextKey::nightShiftOrderMessage,
     {L"夜班次日下班，下班时间须早于上班时间。",
      L"A night shift ends the next day: its end must be earlier than its start."}},
    {TextKey::breakFormatMessage,
     {L"午休时间请使用 24 小时制 HH:mm，例如 12:00。", L"Enter the break as 24-hour HH:mm, e.g. 12:00."}},
    {TextKey::breakIncompleteMessage,
     {L"请同时填写午休的开始和结束，或都留空。", L"Fill in both the break's start and end, or leave both empty."}},
    {TextKey::breakOutsideMessage,
     {L"午休须在上下班时间之内，且开始早于结束。", L"The break must lie within the shift and start before it ends."}},
    {TextKey::breakWholeShiftMessage,
     {L"午休不能占满整个班次，须留有工作时间。", L"The break cannot fill the whole shift; leave some working time."}},
    {TextKey::noWorkdayMessage, {L"请至少选择一个工作日。", L"Choose at least one workday."}},
    {TextKey::hotkeyMessage,
     {L"快捷键须形如 ctrl+alt+shift+b：修饰键按此顺序、至少一个，键为 a–z、0–9 或 f1–f24；留空即不用。",
      L"Write the hide key like ctrl+alt+shift+b: modifiers in this order, at least one, then a key a–z, 0–9 or "
      L"f1–f24; leave empty for none."}},
    {TextKey::opacityMessage,
     {L"不透明度只能是 100%、80%、60% 或 40%。", L"Opacity can only be 100%, 80%, 60% or 40%."}},
    {TextKey::sizeMessage, {L"大小只能是 100%、150% 或 200%。", L"Size can only be 100%, 150% or 200%."}},
    {TextKey::paydayMessage, {L"发薪日须为 1 到 31 之间的一天。", L"Payday must be a day from 1 to 31."}},
    // {}: a weekday.
    {TextKey::ownHoursIncompleteMessage,
     {L"{}的班次请同时填写上班和下班时间，或都留空（按主班次）。",
      L"{}: fill in both start and end, or leave both empty (for the main shift)."}},
    {TextKey::ownDayShiftOrderMessage,
     {L"{}的下班时间须晚于上班时间；次日下班请选择夜班。",
      L"{}: the end must be later than the start; for an end the next day, choose night shift."}},
    {TextKey::ownNightShiftOrderMessage,
     {L"{}的夜班次日下班，下班时间须早于上班时间。",
      L"{}: a night shift ends the next day, so its end must be earlier than its start."}},
    {TextKey::bigWeekMessage, {L"大周请至少选择一个工作日。", L"Choose at least one workday for the long week."}},
    {TextKey::overtimeRateMessage,
     {L"加班倍数须为 0 到 10 的数字，最多两位小数，例如 1.5。",
      L"Overtime rates must be numbers from 0 to 10, with at most two decimal places, e.g. 1.5."}},

    {TextKey::firstUseHint,
     {L"首次使用，请先设置日薪与上下班时间", L"First use: please set your daily pay and working hours"}},
    {TextKey::settingsHint,
     {L"按北京时间，工作时段内均匀累计", L"Beijing time; pay accrues evenly over working hours"}},
    {TextKey::settingsStartLabel, {L"上班时间（HH:mm）", L"Start (HH:mm)"}},
    {TextKey::settingsEndLabel, {L"下班时间（HH:mm）", L"End (HH:mm)"}},
    {TextKey::firstUseShiftNote,
     {L"北京时间 · 24 小时制 · 仅支持同日班次", L"Beijing time · 24-hour · same-day shifts only"}},
    {TextKey::nightShiftNote,
     {L"北京时间 · 24 小时制 · 夜班：下班时间在次日", L"Beijing time · 24-hour · night shift: ends the next day"}},
    {TextKey::dayShiftNote,
     {L"北京时间 · 24 小时制 · 夜班与午休见“工作周与更多设置”",
      L"Beijing time · 24-hour · night shifts and breaks: “Working week and more”"}},
    {TextKey::requiredNote,
     {L"三项必填；有效保存后才显示桌面金额。", L"All three are required; the amount shows on the desktop once saved."}},

    // The program's notices name this title to send the user there.
    {TextKey::workingWeekTitle, {L"工作周与更多设置", L"Working week and more"}},
    {TextKey::payPage, {L"工资与班次", L"Pay and shift"}},
    {TextKey::weekPage, {L"工作周", L"Week"}},
    {TextKey::overtimePage, {L"加班", L"Overtime"}},
    {TextKey::petPage, {L"宠物", L"Pet"}},
    {TextKey::dailyPay, {L"日薪", L"Daily"}},
    {TextKey::monthlyPay, {L"月薪（每天按 21.75 天折算）", L"Monthly (21.75 days a month)"}},
    {TextKey::actualMonthlyPay, {L"月薪（按当月实际工作日）", L"Monthly (actual workdays)"}},
    {TextKey::startLabel, {L"上班时间", L"Start"}},
    {TextKey::endLabel, {L"下班时间", L"End"}},
    {TextKey::nightShift,
     {L"夜班：下班时间在次日（如 22:00 至 06:00）", L"Night shift: ends the next day (e.g. 22:00 to 06:00)"}},
    {TextKey::breakLabel, {L"午休", L"Break"}},
    {TextKey::timeTo, {L"至", L"to"}},
    {TextKey::noBreakNote, {L"两项都留空即不午休", L"Leave both empty for no break"}},
    {TextKey::ownHoursNote,
     {L"单独设置某天的上下班时间（如周五 09:00 至 17:00）；留空即按上面的班次。",
      L"A day's own hours (e.g. Fri 09:00 to 17:00); leave empty to use the shift above."}},
    {TextKey::workdaysLabel, {L"工作日", L"Workdays"}},
    {TextKey::alternateWeeks,
     {L"大小周：大周与小周隔周交替（小周按上面的工作日）",
      L"Alternate weeks: long and short weeks take turns (short week: the workdays above)"}},
    {TextKey::bigWeekLabel, {L"大周工作日", L"Long week"}},
    {TextKey::thisWeekBig, {L"本周是大周", L"This week is long"}},
    {TextKey::thisWeekSmall, {L"本周是小周", L"This week is short"}},
    {TextKey::chinaHolidays,
     {L"按中国法定节假日休息，调休日上班", L"Off on China's public holidays, work on make-up days"}},
    {TextKey::importNoticeButton, {L"导入放假通知…", L"Import notice…"}},
    {TextKey::userDaysLabel,
     {L"自定日期 holidays.txt（与设置文件在同一文件夹）", L"Own days: holidays.txt (beside the settings file)"}},
    {TextKey::overtimePaid,
     {L"加班计薪（不勾选则只显示加班时长，金额不增加）",
      L"Pay overtime (unchecked: only its time is shown, the amount stays)"}},
    {TextKey::workdayOvertime, {L"工作日加班", L"Workday"}},
    {TextKey::restDayOvertime, {L"休息日加班", L"Rest day"}},
    {TextKey::holidayOvertime, {L"法定节假日加班", L"Public holiday"}},
    {TextKey::overtimeRatesNote,
     {L"倍数为 0 到 10，最多两位小数。劳动法规定的最低标准：工作日 1.5 倍、休息日 2 倍、法定节假日 3 倍。"
      L"时薪 = 日薪 ÷ 当天的工作小时数（休息日按上面的班次）。法定节假日只按法律所列的日子计，需打开法定节假日。"
      L"在托盘菜单“开始加班”“结束加班”记录，保存在 overtime.txt。",
      L"Rates are 0 to 10, with at most two decimal places. The legal minimums: 1.5× on workdays, 2× on rest days, 3× "
      L"on public holidays. "
      L"Hourly pay = daily pay ÷ the day's working hours (rest days use the shift above). Public holidays are only the "
      L"days the law lists, with public holidays switched on. "
      L"Record overtime with “Start overtime” and “End overtime” in the tray menu; it is kept in overtime.txt."}},
    {TextKey::countdownSwitch,
     {L"显示下班倒计时（距下班 H:MM:SS）", L"Show the time to the end of shift (Off in H:MM:SS)"}},
    {TextKey::hideKeyLabel, {L"隐藏快捷键", L"Hide key"}},
    {TextKey::hideKeyNote, {L"如 ctrl+alt+shift+b；留空即不用", L"E.g. ctrl+alt+shift+b; leave empty for none"}},
    {TextKey::monthLineSwitch, {L"显示本月已赚（本月已赚 X rmb）", L"Show this month's pay (This month X rmb)"}},
    {TextKey::paydayLabel, {L"发薪日", L"Payday"}},
    {TextKey::paydayNote,
     {L"每月几号（1–31），显示“距发薪 N 天”；遇休息日按之前的工作日；留空即不显示",
      L"Day of the month (1–31), shows “Payday in N days”; on a day off, the workday before; leave empty for none"}},
    {TextKey::noCaptureSwitch, {L"共享屏幕和截图时不显示宠物", L"Hide the pet from screen sharing and screenshots"}},
    {TextKey::captureRefused,
     {L"当前系统不支持：共享屏幕和截图中仍会显示宠物。",
      L"Not supported on this system: the pet still shows in screen sharing and screenshots."}},
    {TextKey::remindShiftEndSwitch, {L"下班时提醒", L"Remind at the end of shift"}},
    {TextKey::remindPaydaySwitch, {L"发薪日提醒", L"Remind on payday"}},

    // {}: the first and the last year.
    {TextKey::builtInYears, {L"内置法定节假日：{}–{} 年；", L"Built-in public holidays: {}–{}; "}},
    // {}: the years, joined.
    {TextKey::importedYears, {L"已导入：{} 年；", L"imported: {}; "}},
    // Between the items of a list: years, festivals, days.
    {TextKey::listJoiner, {L"、", L", "}},
    {TextKey::otherYears, {L"其他年份只按所选工作日", L"other years use the chosen workdays only"}},
    {TextKey::thisYearUnknown,
     {L"今年（{} 年）的放假安排尚未内置或导入", L"This year's ({}) holidays are not built in or imported"}},
    // The end of a line cut short.
    {TextKey::cutMark, {L"…", L"…"}},
    // {}: a count of lines; with a file's name before it.
    {TextKey::skippedLinesHere,
     {L"以下 {} 行无法识别，已跳过：", L"Lines skipped as unreadable: {}"}},
    {TextKey::skippedLinesIn,
     {L"{} 中以下 {} 行无法识别，已跳过：", L"{}: lines skipped as unreadable: {}"}},
    // {}: the line's number, then its text.
    {TextKey::skippedLine, {L"第 {} 行：{}", L"Line {}: {}"}},
    {TextKey::moreSkippedLines, {L"…… 另有 {} 行", L"… and {} more"}},
    {TextKey::userDaysUnreadable,
     {L"无法读取此文件，其中的日期未生效。", L"This file cannot be read; its days are not in effect."}},
    {TextKey::userDaysMissing,
     {L"尚无此文件；托盘菜单“今天休息”“今天上班”会写入它。",
      L"No such file yet; “Day off today” and “Work today” in the tray menu write it."}},
    {TextKey::userDaysAllRead, {L"每一行都已读入，没有跳过的行。", L"Every line was read; none was skipped."}},
    {TextKey::calendarUnreadable,
     {L"calendar.txt 无法读取，其中导入的放假安排未生效。",
      L"calendar.txt cannot be read; the holidays imported in it are not in effect."}},
    {TextKey::calendarKept,
     {L"导入的放假安排保存在 calendar.txt（与设置文件在同一文件夹）。",
      L"Imported holidays are kept in calendar.txt (beside the settings file)."}},
    {TextKey::overtimeUnreadable,
     {L"overtime.txt 无法读取，其中的加班记录未生效。",
      L"overtime.txt cannot be read; its overtime is not in effect."}},

    {TextKey::noticeImportTitle, {L"导入放假通知", L"Import holiday notice"}},
    {TextKey::pasteNote,
     {L"把国务院办公厅的放假通知粘贴到下面：整页文字，或只含“一、元旦：……”等编号的各行。",
      L"Paste the State Council's holiday notice below: the whole page, or just its numbered lines."}},
    {TextKey::yearLabel, {L"年份", L"Year"}},
    {TextKey::yearNote, {L"通知中看不出年份时才需填写", L"Only needed when the notice does not show the year"}},
    {TextKey::readBackLabel, {L"读到的安排（保存前请核对）", L"Arrangements read (check them before saving)"}},
    {TextKey::pasteTooLong, {L"粘贴的文字超过 1 MB，未读取。", L"The pasted text is over 1 MB and was not read."}},
    {TextKey::yearNotTold,
     {L"看不出是哪一年的安排：请在“年份”中填写。", L"Cannot tell which year this is for: fill in “Year”."}},
    {TextKey::calendarWriteFailed,
     {L"无法写入 calendar.txt，未作更改；请检查设置文件所在文件夹的权限。",
      L"Could not write calendar.txt; nothing was changed. Check the permissions of the settings file's folder."}},
    // {}: calendar.txt's path.
    {TextKey::calendarUnreadableAt, {L"无法读取 {}，未作更改。", L"Could not read {}; nothing was changed."}},
    // {}: the notice file's path.
    {TextKey::noticeFileMissing, {L"没有这个通知文件：{}", L"No such notice file: {}"}},
    {TextKey::noticeFileUnreadable,
     {L"无法读取通知文件（不是普通文件，或大于 2 MB）：{}",
      L"Cannot read the notice file (not a plain file, or over 2 MB): {}"}},
    {TextKey::noticeEncodingUnknown,
     {L"通知文件的编码无法识别（应为 UTF-8、带 BOM 的 UTF-16 或 GBK）：{}",
      L"Unknown encoding of the notice file (it should be UTF-8, UTF-16 with a BOM, or GBK): {}"}},
    // {}: why the reader refused the notice.
    {TextKey::noticeNotImported, {L"{}未导入。", L"{} Not imported."}},
    // {}: calendar.txt's path.
    {TextKey::calendarUnwrittenAt, {L"无法写入 {}，未作更改。", L"Could not write {}; nothing was changed."}},
    {TextKey::noticeImportedAt, {L"已导入：{}", L"Imported: {}"}},

    {TextKey::noticeTooLong, {L"文字超过 1 MB，未读取。", L"The text is over 1 MB and was not read."}},
    {TextKey::noticeNoItems,
     {L"没有找到放假安排：通知中应有“一、元旦：1月1日放假……”这样的编号行。",
      L"No arrangements found: a notice has numbered lines, one for each holiday."}},
    {TextKey::noticeYearUnknown,
     {L"无法判断是哪一年的安排：没有“关于YYYY年部分节假日安排”这样的标题。",
      L"Cannot tell which year this is for: there is no title that names the year."}},
    // {}: the year the notice names.
    {TextKey::noticeYearOutside, {L"{} 年不在可导入的年份之内。", L"{} is not a year that can be imported."}},
    // {}: the festivals, joined.
    {TextKey::noticeFestivalsMissing, {L"通知缺少节日：{}。", L"The notice lacks holidays: {}."}},
    // {}: the line's number, then what is wrong on it: one of the texts after this one.
    {TextKey::noticeOnLine, {L"第 {} 行：{}", L"Line {}: {}"}},
    {TextKey::noticeControlCharacter,
     {L"含有通知中不应出现的控制字符。", L"Contains a control character that a notice should not have."}},
    // {}: the missing item's numeral.
    {TextKey::noticeNumberMissing,
     {L"缺少“{}、”（编号不连续）。", L"Item “{}” is missing (the numbering skips it)."}},
    // {}: the words as the notice writes them.
    {TextKey::noticeItemUnreadable, {L"无法读出“{}”。", L"Cannot read “{}”."}},
    {TextKey::noticeClauseUnreadable, {L"无法识别“{}”。", L"Cannot recognize “{}”."}},
    // {}: the holiday's name.
    {TextKey::noticeNoRestDay, {L"“{}”没有放假日期。", L"“{}” has no days off."}},
    // {}: a date; then the notice's year.
    {TextKey::noticeDateUnreal, {L"{}不存在。", L"{} does not exist."}},
    {TextKey::noticeDateOutside, {L"{}不在 {} 年的安排之内。", L"{} is outside the arrangements for {}."}},
    // {}: the date, its weekday, then the weekday written beside it.
    {TextKey::noticeWeekdayWrong, {L"{}是{}，括号中写的是{}。", L"{} is a {}, but the brackets say {}."}},
    {TextKey::noticeDayTwice, {L"{}在通知中写了两次。", L"{} is given twice in the notice."}},
    {TextKey::noticeDayRestAndWork, {L"{}既是放假日又是上班日。", L"{} is both a day off and a working day."}},
    // {}: the last day, then the first.
    {TextKey::noticeRangeBackwards, {L"{}早于{}。", L"{} is before {}."}},
    // {}: the first and the last day, the days between them, then the count written.
    {TextKey::noticeCountWrong, {L"{}至{}是 {} 天，与“共{}天”不符。", L"{} to {} is {} days, not {} as written."}},
    // {}: the month and the day; with the year before them.
    {TextKey::monthDay, {L"{}月{}日", L"{}/{}"}},
    {TextKey::fullDate, {L"{}年{}月{}日", L"{}/{}/{}"}},
    // {}: the notice's year; then its document's number.
    {TextKey::summaryYear, {L"{} 年", L"Year {}"}},
    {TextKey::summaryYearOfDocument, {L"{} 年（{}）", L"Year {} ({})"}},
    // {}: the holiday's name, its days off and their count.
    {TextKey::summaryHoliday, {L"{}：放假 {}，共 {} 天", L"{}: off {} ({} in all)"}},
    // {}: the holiday's line, then its make-up working days.
    {TextKey::summaryWorkDays, {L"{}；上班 {}", L"{}; work {}"}},
    // {}: a date, then its weekday.
    {TextKey::summaryDay, {L"{}（{}）", L"{} ({})"}},
    // {}: the first and the last day of days in a row.
    {TextKey::dayRun, {L"{}至{}", L"{} to {}"}},

    // {}: a file's name; with the count of its lines after it.
    {TextKey::fileUnreadable, {L"{} 无法读取，其中的日期未生效", L"{} cannot be read; its days are not in effect"}},
    {TextKey::fileLinesSkipped, {L"{} 中有 {} 行无法识别，已跳过", L"{}: lines skipped as unreadable: {}"}},
    {TextKey::partsJoiner, {L"；", L"; "}},
    // {}: what was left unread, then the working-week window's title.
    {TextKey::seeWorkingWeek, {L"{}。可在“{}”窗口中查看。", L"{}. See the “{}” window."}},
    // {}: the combination, then the menu item of the working-week window.
    {TextKey::hideKeyTaken,
     {L"隐藏快捷键 {} 已被其他程序占用，未能启用。可在“{}”里换一个。",
      L"The hide key {} is taken by another program and is not in use. Choose another in “{}”."}},
    {TextKey::captureRefusedNotice,
     {L"当前系统不支持在共享屏幕时隐藏宠物", L"This system cannot hide the pet from screen sharing"}},
    {TextKey::positionSaveFailed,
     {L"位置保存失败，下次启动仍使用原位置。", L"Could not save the position; the old one is used next time."}},
    {TextKey::configFolderFailed, {L"无法创建用户配置目录。", L"Could not create the user settings folder."}},
    // {}: the year, then the title of the window to import it in.
    {TextKey::yearNotBuiltIn,
     {L"未内置 {} 年的法定节假日安排，暂按所选工作日计薪。可在“{}”中导入国务院放假通知。",
      L"Public holidays for {} are not built in; pay follows the chosen workdays for now. You can import the State "
      L"Council's notice in “{}”."}},
    {TextKey::nextYearAwaited,
     {L"尚未导入 {} 年的法定节假日安排。国务院发布通知后，可在“{}”中导入。",
      L"Public holidays for {} are not imported yet. Once the State Council publishes its notice, you can import it in "
      L"“{}”."}},

    // {}: the shift's whole pay with its day's overtime so far.
    {TextKey::shiftEndReminder, {L"下班啦！今天已赚 {} rmb", L"Shift over! Earned {} rmb today"}},
    {TextKey::shiftEndReminderMasked, {L"下班啦！", L"Shift over!"}},
    {TextKey::paydayReminder, {L"今天发薪！", L"Payday today!"}},

    {TextKey::menuHistory, {L"收入记录…", L"Pay history…"}},
    {TextKey::historyTitle, {L"收入记录", L"Pay history"}},
    {TextKey::previousMonth, {L"‹", L"‹"}},
    {TextKey::nextMonth, {L"›", L"›"}},
    {TextKey::exportCsv, {L"导出 CSV…", L"Export CSV…"}},
    // {}: the first and the last day of the range.
    {TextKey::csvFileName, {L"收入记录 {} 至 {}.csv", L"Pay history {} to {}.csv"}},
    {TextKey::csvRangeMessage,
     {L"日期请写成 YYYY-MM-DD，且开始不晚于结束，例如 2026-01-01 至 2026-03-31。",
      L"Write dates as YYYY-MM-DD, the start not after the end, e.g. 2026-01-01 to 2026-03-31."}},
    // {}: the file's path.
    {TextKey::csvWriteFailed,
     {L"无法写入 {}（文件可能正在其他程序中打开），未作更改。",
      L"Could not write {} (it may be open in another program); nothing was changed."}},
    {TextKey::historyUnreadable,
     {L"history.txt 无法读取，每天都按当前设置计薪。",
      L"history.txt cannot be read; every day is paid by the current settings."}},
    // {}: the line's number, why it was skipped, then its text.
    {TextKey::historySkippedLine, {L"第 {} 行（{}）：{}", L"Line {} ({}): {}"}},
    {TextKey::historyFaultDate, {L"开头应是日期 YYYY-MM-DD 或 -", L"should start with a date YYYY-MM-DD or -"}},
    {TextKey::historyFaultDashNotFirst, {L"“-” 只能用在第一条记录", L"“-” is only for the first record"}},
    {TextKey::historyFaultNotAfterPrevious,
     {L"日期须晚于上一条记录", L"the date must be later than the previous record's"}},
    {TextKey::historyFaultNotAPair, {L"设置应写成 键=值", L"a setting is written key=value"}},
    {TextKey::historyFaultUnknownKey, {L"含有不是工资设置的键", L"has a key that is not a pay setting"}},
    {TextKey::historyFaultRepeatedKey, {L"有重复的键", L"has a repeated key"}},
    {TextKey::historyFaultValue,
     {L"缺少工资或上下班时间，或有无效的值", L"pay or hours missing, or a value not valid"}},
    // The export's first line, its columns parted by commas.
    {TextKey::historyCsvHeader,
     {L"日期,星期,类型,工时,工资,加班工资,合计", L"Date,Weekday,Kind,Hours,Pay,Overtime pay,Total"}},
    {TextKey::mondayLetter, {L"一", L"Mon"}},
    {TextKey::tuesdayLetter, {L"二", L"Tue"}},
    {TextKey::wednesdayLetter, {L"三", L"Wed"}},
    {TextKey::thursdayLetter, {L"四", L"Thu"}},
    {TextKey::fridayLetter, {L"五", L"Fri"}},
    {TextKey::saturdayLetter, {L"六", L"Sat"}},
    {TextKey::sundayLetter, {L"日", L"Sun"}},
    {TextKey::workdayKind, {L"工作日", L"Working day"}},
    {TextKey::restDayKind, {L"休息日", L"Day off"}},
    {TextKey::statutoryHolidayKind, {L"法定节假日", L"Public holiday"}},
    {TextKey::makeUpWorkdayKind, {L"调休上班", L"Make-up working day"}},
    {TextKey::leaveKind, {L"请假", L"Leave"}},
    {TextKey::restDayTag, {L"休", L"R"}},
    {TextKey::statutoryHolidayTag, {L"节", L"H"}},
    {TextKey::makeUpWorkdayTag, {L"班", L"W"}},
    {TextKey::leaveTag, {L"假", L"L"}},
    // {}: the year and the month.
    {TextKey::monthTitle, {L"{}年{}月", L"{}/{}"}},
    // {}: the month's total.
    {TextKey::monthTotal, {L"合计 {} rmb", L"Total {} rmb"}},
    // {}: the year, then its total so far.
    {TextKey::yearTotal, {L"{}年累计 {} rmb", L"{} so far: {} rmb"}},
    // Told when the amount in the icon is switched on: the system may keep a new icon out of sight.
    {TextKey::trayOverflowNotice,
     {L"若图标在任务栏隐藏区域，可在“设置 → 个性化 → 任务栏 → 其他系统托盘图标”中让它一直显示。",
      L"If the icon is in the taskbar's hidden area, you can keep it shown in “Settings > Personalization > Taskbar > "
      L"Other system tray icons”."}},
    // {}: the file of the pack, its line, and why; the file and why; why and what it is about.
    {TextKey::sceneProblemAtLine, {L"{} 第 {} 行：{}", L"{} line {}: {}"}},
    {TextKey::sceneProblemInFile, {L"{}：{}", L"{}: {}"}},
    {TextKey::sceneProblemDetail, {L"{}（{}）", L"{} ({})"}},
    {TextKey::packFolderMissing, {L"没有这个场景文件夹", L"No such scene folder"}},
    {TextKey::sceneIniMissing,
     {L"没有这个文件（每个场景都需要 scene.ini）", L"No such file (every scene needs scene.ini)"}},
    {TextKey::sceneIniTooLarge, {L"大于 64 KB", L"Larger than 64 KB"}},
    {TextKey::noWorkingClip,
     {L"缺少 working= 一行：每个场景都需要工作时的动画", L"No working= line: every scene needs a clip for working"}},
    {TextKey::lineNotUtf8, {L"不是 UTF-8 文字", L"Not UTF-8 text"}},
    {TextKey::lineNotKeyValue, {L"应为 键=值", L"Should be key=value"}},
    {TextKey::unknownSceneKey, {L"不认识这个键", L"Unknown key"}},
    {TextKey::repeatedSceneKey, {L"这个键前面已经有了，这一行未用", L"This key is given above; this line is not used"}},
    {TextKey::badPackName, {L"名称应为 1 到 40 个字", L"The name should be 1 to 40 characters"}},
    {TextKey::badArtScale, {L"scale 应为 1 到 6 的整数", L"scale should be a whole number from 1 to 6"}},
    {TextKey::badScenePoint,
     {L"应为 X,Y：两个不小于 0 的整数（逻辑像素）", L"Should be X,Y: two whole numbers, 0 or more (logical pixels)"}},
    {TextKey::badClip,
     {L"应为 文件 帧数 毫秒，例如 working=walk.png 8 120",
      L"Should be file frames milliseconds, e.g. working=walk.png 8 120"}},
    {TextKey::badFrameCount, {L"帧数应为 1 到 64", L"Frames should be 1 to 64"}},
    {TextKey::badFrameTimes,
     {L"每帧毫秒应为 40 到 10000，或用逗号隔开、每帧一个",
      L"Milliseconds per frame should be 40 to 10000, or one for each frame, parted by commas"}},
    {TextKey::badPackFileName,
     {L"文件应在场景文件夹里，直接写文件名：不能含 /、\\、:，不能是 . 或 ..，也不能是设备名",
      L"The file should be in the scene folder, by its name alone: no /, \\ or :, not . or .., and not a device name"}},
    {TextKey::badCoinFrames,
     {L"应为用逗号隔开的帧号，从 1 起，不超过帧数",
      L"Should be frame numbers parted by commas, from 1 up to the frame count"}},
    {TextKey::coinsWithoutClip, {L"这个状态没有动画", L"This state has no clip"}},
    {TextKey::packFileMissing, {L"没有这个文件", L"No such file"}},
    {TextKey::packFileNotPlain, {L"不是普通文件（文件夹或链接）", L"Not a plain file (a folder or a link)"}},
    {TextKey::pngTooLarge, {L"大于 4 MB", L"Larger than 4 MB"}},
    {TextKey::notPng, {L"不是 PNG 图片", L"Not a PNG picture"}},
    {TextKey::pngTruncated, {L"PNG 文件不完整", L"The PNG file is incomplete"}},
    {TextKey::pngBadCrc, {L"PNG 文件已损坏（校验和不符）", L"The PNG file is damaged (its checksum is wrong)"}},
    {TextKey::pngTooWide, {L"宽或高超过 4096 像素", L"Width or height over 4096 pixels"}},
    {TextKey::pngSixteenBits,
     {L"不支持每通道 16 位的 PNG，请存为 8 位", L"PNGs with 16 bits a channel are not supported; save as 8 bits"}},
    {TextKey::pngInterlaced, {L"不支持隔行扫描（interlaced）的 PNG", L"Interlaced PNGs are not supported"}},
    {TextKey::pngUnsupported, {L"不支持这种 PNG 格式", L"This kind of PNG is not supported"}},
    {TextKey::pngUndecodable, {L"PNG 图片无法解码", L"The PNG picture cannot be decoded"}},
    {TextKey::widthNotDivisible,
     {L"图片宽度不能被帧数整除", L"The picture's width cannot be divided by the frame count"}},
    {TextKey::frameTooLarge,
     {L"一帧放大后超过 240 × 200 逻辑像素", L"A frame, scaled, is over 240 × 200 logical pixels"}},
    {TextKey::frameOutside,
     {L"一帧放不进宠物（260 × 250 逻辑像素）", L"A frame does not fit in the pet (260 × 250 logical pixels)"}},
    {TextKey::coinOutside, {L"金币的位置在宠物之外", L"The coin lies outside the pet"}},
    {TextKey::packTooLarge, {L"全部图片解码后超过 16 MB", L"The pictures, decoded, take over 16 MB"}},
    {TextKey::allTransparent, {L"所有图片都完全透明", L"Every picture is fully transparent"}},
    // A clip of a pack that passes: its state, file, frames, frame width and height, total time
    // and its coins ("金币：2、5", or "无金币").
    {TextKey::clipSummary,
     {L"{}：{}，{} 帧，{} × {} 像素，共 {} 毫秒，{}", L"{}: {}, frames: {}, {} × {} pixels, {} ms in all, {}"}},
    {TextKey::clipCoins, {L"金币：{}", L"coins: {}"}},
    {TextKey::coinJoiner, {L"、", L", "}},
    {TextKey::noCoins, {L"无金币", L"no coins"}},
    {TextKey::menuOpenScenes, {L"打开场景文件夹", L"Open scenes folder"}},
    {TextKey::scenesFolderFailed, {L"无法创建场景文件夹。", L"Could not create the scenes folder."}},
    // {}: the pack's name, why it cannot be shown, then the built-in scene shown instead.
    {TextKey::packRefusedNotice,
     {L"场景“{}”无法显示：{}。暂时显示“{}”，修好后自动换回",
      L"Scene “{}” cannot be shown: {}. Showing “{}” until it is fixed"}},
    {TextKey::packsLabel,
     {L"场景包（scenes 文件夹，与设置文件在同一文件夹）", L"Scene packs (scenes folder, beside the settings file)"}},
    {TextKey::noScenePacks,
     {L"scenes 文件夹里还没有场景包：把场景包的文件夹放进去，即可在菜单中选用。",
      L"No scene packs in the scenes folder yet: put a pack's folder there to pick it from the menu."}},
    // {}: the pack's name and its author; then either, with a problem of it on each line after.
    {TextKey::packByAuthor, {L"{}（作者：{}）", L"{} (by {})"}},
    {TextKey::packUsable, {L"{}：可在菜单中选用", L"{}: can be picked from the menu"}},
    {TextKey::packUnusable, {L"{}：有以下问题，未列入菜单", L"{}: has these problems, so is not in the menu"}},
    {TextKey::packProblem, {L"  · {}", L"  · {}"}},
    {TextKey::menuLanguage, {L"语言 / Language", L"语言 / Language"}},
    {TextKey::languageChoiceLabel, {L"中文 / English", L"中文 / English"}},
    {TextKey::chineseName, {L"中文", L"中文"}},
    {TextKey::englishName, {L"English", L"English"}},
};

// The key's text in `language`; its data ends in a null character, for the system's calls. Looked
// up in texts.cpp alone, so that the program holds one copy of the words.
std::wstring_view shownText(TextKey key, Language language = shownLanguage());

// The most characters the key's text has in any language, for room kept ahead for it.
constexpr std::size_t textRoom(TextKey key) {
    std::size_t room = 0;
    for (const std::wstring_view text : textRows[static_cast<std::size_t>(key)].texts)
        room = std::max(room, text.size());
    return room;
}

// The key `offset` rows after `first`, for texts kept in rows in the order of what they name.
constexpr TextKey textAfter(TextKey first, int offset) {
    return static_cast<TextKey>(static_cast<int>(first) + offset);
}

// The language's own name.
constexpr TextKey languageName(Language language) {
    return textAfter(TextKey::chineseName, static_cast<int>(language));
}

// The weekday's name, by ISO number from 1 (Monday) to 7.
constexpr TextKey weekdayName(int isoWeekday) {
    return textAfter(TextKey::monday, isoWeekday - 1);
}

// The weekday's one character, as the pay history writes it, by ISO number from 1 (Monday) to 7.
constexpr TextKey weekdayLetter(int isoWeekday) {
    return textAfter(TextKey::mondayLetter, isoWeekday - 1);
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
