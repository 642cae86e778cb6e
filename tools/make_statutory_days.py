#!/usr/bin/env python3
"""Regenerates the dates of China's statutory holidays that move from year to year
(src/model/statutory_days_table.cpp): 正月初一, the 清明 solar term, 端午 (五月初五) and 中秋 (八月十五),
one row a year over the years that src/model/statutory_days.h names, from the lunar calendar and
solar terms of the npm package chinese-days (the package tools/make_holidays.py reads; its licence
is kept in res/licenses/). The days fixed by the Gregorian calendar are rules in the code.

    tools/make_statutory_days.py [VERSION]     # the latest published version when none is given

The package's own code does the conversion, run with node in a temporary folder. Before writing,
the script checks every year and stops, saying where, unless:
  - each lunar date converts back to itself (the package moves a day that a month lacks on into
    the next month without a word);
  - the day before 正月初一 is the last day of the 12th month (除夕: 腊月廿九 or 三十), never of a
    leap 12th month, which the code does not expect;
  - 正月初一 falls from 21 January to 20 February, 清明 from 4 to 6 April, 端午 in May or June and
    中秋 in September or October;
  - in every year that the package's list of official rest days covers, each of these dates is one
    of its rest days.

The build never runs this: the generated file is committed, so building needs no network.
"""
import datetime
import json
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile

from make_holidays import LICENCE, PACKAGE, ROOT, fetch, member

HEADER = ROOT / "src" / "model" / "statutory_days.h"
TABLE = ROOT / "src" / "model" / "statutory_days_table.cpp"

# Prints, as JSON, each year's moving dates and what the package says of each date read back.
CONVERT = """
const days = require(process.argv[2]);
const [first, last] = process.argv.slice(3).map(Number);
const lunar = date => {
  const d = days.getLunarDate(date);
  return {year: d.lunarYear, month: d.lunarMon, day: d.lunarDay, leap: d.isLeap};
};
const dayBefore = date => {
  const d = new Date(date + 'T00:00:00Z');
  d.setUTCDate(d.getUTCDate() - 1);
  return d.toISOString().slice(0, 10);
};
const years = [];
for (let year = first; year <= last; ++year) {
  const newYear = days.getSolarDateFromLunar(`${year}-01-01`).date;
  const dragonBoat = days.getSolarDateFromLunar(`${year}-05-05`).date;
  const midAutumn = days.getSolarDateFromLunar(`${year}-08-15`).date;
  const eve = dayBefore(newYear);
  years.push({
    year,
    newYear, eve, dragonBoat, midAutumn,
    qingming: days.getSolarTermDate(year, 4, 'pure_brightness'),
    lunar: {newYear: lunar(newYear), eve: lunar(eve), dragonBoat: lunar(dragonBoat), midAutumn: lunar(midAutumn)},
    lastMonthDays: days.monthDays(year - 1, 12),
  });
}
console.log(JSON.stringify(years));
"""


def covered_years():
    """firstStatutoryYear and lastStatutoryYear, as the header names them."""
    text = HEADER.read_text(encoding="utf-8")
    found = [re.search(rf"\b{name}\s*=\s*(\d+);", text) for name in ("firstStatutoryYear", "lastStatutoryYear")]
    if not all(found):
        sys.exit(f"{HEADER.relative_to(ROOT)} names no firstStatutoryYear or lastStatutoryYear")
    return tuple(int(match.group(1)) for match in found)


def converted_years(archive, folder, first, last):
    """The package's conversions for every year from `first` to `last`."""
    with tarfile.open(archive) as tar:
        tar.extractall(folder, filter="data")
    script = folder / "convert.js"
    script.write_text(CONVERT, encoding="utf-8")
    output = subprocess.run(["node", str(script), str(folder / "package"), str(first), str(last)],
                            check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def date(text):
    return datetime.date.fromisoformat(text)


def problems(year):
    """What is wrong with one year's conversion, as lines of text."""
    y, lunar = year["year"], year["lunar"]
    found = []
    expected = {"newYear": (y, 1, 1), "dragonBoat": (y, 5, 5), "midAutumn": (y, 8, 15),
                "eve": (y - 1, 12, year["lastMonthDays"])}
    for name, (lunar_year, month, day) in expected.items():
        got = lunar[name]
        if (got["year"], got["month"], got["day"], got["leap"]) != (lunar_year, month, day, False):
            found.append(f"{name} {year[name]} reads back as lunar {got['year']}-{got['month']}-{got['day']}"
                         f"{' (leap month)' if got['leap'] else ''}, not {lunar_year}-{month}-{day}")
    if year["lastMonthDays"] not in (29, 30):
        found.append(f"the 12th month before it has {year['lastMonthDays']} days")
    bounds = {"newYear": (datetime.date(y, 1, 21), datetime.date(y, 2, 20)),
              "qingming": (datetime.date(y, 4, 4), datetime.date(y, 4, 6)),
              "dragonBoat": (datetime.date(y, 5, 1), datetime.date(y, 6, 30)),
              "midAutumn": (datetime.date(y, 9, 1), datetime.date(y, 10, 31))}
    for name, (earliest, latest) in bounds.items():
        if not earliest <= date(year[name]) <= latest:
            found.append(f"{name} {year[name]} is not from {earliest} to {latest}")
    return found


def not_official_rest_days(years, rest_days):
    """The moving dates that the package's official list, in a year it covers, does not give as rest days."""
    listed_years = {int(day[:4]) for day in rest_days}
    return [f"{year['year']}: {name} {year[name]} is no official rest day"
            for year in years if year["year"] in listed_years
            for name in ("newYear", "qingming", "dragonBoat", "midAutumn") if year[name] not in rest_days]


def key(text):
    return int(text.replace("-", ""))


def table_text(years, version, licence):
    lines = [
        "// Generated by tools/make_statutory_days.py from the lunar calendar and solar terms of the npm package",
        f"// {PACKAGE} {version} (licence: {licence}; its text is in res/licenses/{LICENCE.name}).",
        "// Do not edit: rerun the script.",
        "// The statutory holidays that move with the moon or the sun, one row a year.",
        '#include "model/statutory_days.h"',
        "",
        "namespace {",
        "",
        "constexpr MovingHolidays years[] = {",
        "    // 正月初一, 清明, 端午, 中秋",
    ]
    for year in years:
        dates = ", ".join(str(key(year[name])) for name in ("newYear", "qingming", "dragonBoat", "midAutumn"))
        lines.append(f"    {{{dates}}}, // {year['year']}")
    lines += [
        "};",
        "static_assert(std::size(years) == lastStatutoryYear - firstStatutoryYear + 1);",
        "",
        "} // namespace",
        "",
        "std::span<const MovingHolidays> movingHolidays() { return years; }",
        "",
    ]
    return "\n".join(lines)


def main():
    version = sys.argv[1] if len(sys.argv) > 1 else ""
    first, last = covered_years()
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        archive = fetch(version, folder)
        manifest = json.loads(member(archive, "package.json"))
        years = converted_years(archive, folder, first, last)
        found = [f"{year['year']}: {problem}" for year in years for problem in problems(year)]
        found += not_official_rest_days(years, json.loads(member(archive, "dist/chinese-days.json"))["holidays"])
        if found:
            sys.exit(f"{PACKAGE} {manifest['version']} fails the checks:\n  " + "\n  ".join(found))
        TABLE.write_text(table_text(years, manifest["version"], manifest.get("license", "unknown")), encoding="utf-8")
        LICENCE.write_bytes(member(archive, "LICENSE"))
    print(f"wrote {TABLE.relative_to(ROOT)} ({first} to {last}) and {LICENCE.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
