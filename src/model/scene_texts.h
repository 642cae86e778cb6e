// Every word a user or an artist reads about a scene pack: why a line or a file is refused, and the
// summary of a pack that passes. Kept here, each text named once, so that the reader, the loader
// and the command line say the same and the texts can move into one table with the others.
#pragma once
#include <string_view>

namespace sceneText {

// Where a problem is: "scene.ini 第 3 行：…", or "walk.png：…" for a whole file.
inline constexpr std::string_view lineBefore = " 第 ";
inline constexpr std::string_view lineAfter = " 行";
inline constexpr std::string_view whyAfter = "：";
// What the problem is about, after its reason: "…（foo）".
inline constexpr std::string_view detailBefore = "（";
inline constexpr std::string_view detailAfter = "）";

// scene.ini as a whole.
inline constexpr std::string_view folderMissing = "没有这个场景文件夹";
inline constexpr std::string_view iniMissing = "没有这个文件（每个场景都需要 scene.ini）";
inline constexpr std::string_view iniTooLarge = "大于 64 KB";
inline constexpr std::string_view noWorkingClip = "缺少 working= 一行：每个场景都需要工作时的动画";

// One line of scene.ini.
inline constexpr std::string_view notUtf8 = "不是 UTF-8 文字";
inline constexpr std::string_view notKeyValue = "应为 键=值";
inline constexpr std::string_view unknownKey = "不认识这个键";
inline constexpr std::string_view repeatedKey = "这个键前面已经有了，这一行未用";
inline constexpr std::string_view badName = "名称应为 1 到 40 个字";
inline constexpr std::string_view badScale = "scale 应为 1 到 6 的整数";
inline constexpr std::string_view badPoint = "应为 X,Y：两个不小于 0 的整数（逻辑像素）";
inline constexpr std::string_view badClip = "应为 文件 帧数 毫秒，例如 working=walk.png 8 120";
inline constexpr std::string_view badCount = "帧数应为 1 到 64";
inline constexpr std::string_view badTimes = "每帧毫秒应为 40 到 10000，或用逗号隔开、每帧一个";
inline constexpr std::string_view badFileName =
    "文件应在场景文件夹里，直接写文件名：不能含 /、\\、:，不能是 . 或 ..，也不能是设备名";
inline constexpr std::string_view badCoins = "应为用逗号隔开的帧号，从 1 起，不超过帧数";
inline constexpr std::string_view coinsWithoutClip = "这个状态没有动画";

// A file the pack names.
inline constexpr std::string_view fileMissing = "没有这个文件";
inline constexpr std::string_view notPlainFile = "不是普通文件（文件夹或链接）";
inline constexpr std::string_view pngTooLarge = "大于 4 MB";
inline constexpr std::string_view notPng = "不是 PNG 图片";
inline constexpr std::string_view pngTruncated = "PNG 文件不完整";
inline constexpr std::string_view pngBadCrc = "PNG 文件已损坏（校验和不符）";
inline constexpr std::string_view pngTooWide = "宽或高超过 4096 像素";
inline constexpr std::string_view pngSixteenBits = "不支持每通道 16 位的 PNG，请存为 8 位";
inline constexpr std::string_view pngInterlaced = "不支持隔行扫描（interlaced）的 PNG";
inline constexpr std::string_view pngUnsupported = "不支持这种 PNG 格式";
inline constexpr std::string_view pngUndecodable = "PNG 图片无法解码";
inline constexpr std::string_view widthNotDivisible = "图片宽度不能被帧数整除";
inline constexpr std::string_view frameTooLarge = "一帧放大后超过 240 × 200 逻辑像素";
inline constexpr std::string_view frameOutside = "一帧放不进宠物（260 × 250 逻辑像素）";
inline constexpr std::string_view coinOutside = "金币的位置在宠物之外";
inline constexpr std::string_view packTooLarge = "全部图片解码后超过 16 MB";
inline constexpr std::string_view allTransparent = "所有图片都完全透明";

// A clip of a pack that passes: "working：walk.png，8 帧，32 × 32 像素，共 960 毫秒，金币：2、5".
inline constexpr std::string_view clipFrames = " 帧";
inline constexpr std::string_view listSeparator = "，";
inline constexpr std::string_view sizeBy = " × ";
inline constexpr std::string_view pixels = " 像素";
inline constexpr std::string_view totalBefore = "共 ";
inline constexpr std::string_view milliseconds = " 毫秒";
inline constexpr std::string_view coinsBefore = "金币：";
inline constexpr std::string_view coinSeparator = "、";
inline constexpr std::string_view noCoins = "无金币";

} // namespace sceneText
