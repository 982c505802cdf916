program oracle_dates;

{ Test vectors for the date and time routines. Every double (input or
  result) is written as the 16 hex digits of its bits, so comparisons are
  exact. The first field names the family; see oracle_Dates.cpp for the
  fields of each.

  Settings records are numbered; the C++ test builds the same ones:
    0  the Flemish defaults (SetNlBE)
    1  "yyyy-mm-dd" with "-"
    2  "mm/dd/yyyy" with "/"
    3  "d.m.yy" with "."
    4  defaults with a two-digit-year window of 0
    5  defaults with a window of 10
    6  defaults with time separator ".", AM/PM strings "vm"/"nm"
    7  "d-m-yy" with "-", time separator ".", long time "h.nn.ss",
       long date "d mmm yyyy" }

uses SysUtils, DateUtils;

{$I oracle_common.inc}

const
  SettingsCount = 8;

var
  Settings: array[0..SettingsCount - 1] of TFormatSettings;

function B(d: Double): AnsiString;
var
  q: QWord;
begin
  Move(d, q, SizeOf(q));
  Result := IntToHex(q, 16);
end;

function I(n: Int64): AnsiString;
begin
  Result := IntToStr(n);
end;

function BoolStr(b: Boolean): AnsiString;
begin
  if b then Result := '1' else Result := '0';
end;

procedure InitSettings;
var
  k: Integer;
begin
  for k := 0 to SettingsCount - 1 do
    Settings[k] := DefaultFormatSettings;
  Settings[1].ShortDateFormat := 'yyyy-mm-dd';
  Settings[1].DateSeparator := '-';
  Settings[2].ShortDateFormat := 'mm/dd/yyyy';
  Settings[3].ShortDateFormat := 'd.m.yy';
  Settings[3].DateSeparator := '.';
  Settings[4].TwoDigitYearCenturyWindow := 0;
  Settings[5].TwoDigitYearCenturyWindow := 10;
  Settings[6].TimeSeparator := '.';
  Settings[6].TimeAMString := 'vm';
  Settings[6].TimePMString := 'nm';
  Settings[7].ShortDateFormat := 'd-m-yy';
  Settings[7].DateSeparator := '-';
  Settings[7].TimeSeparator := '.';
  Settings[7].LongTimeFormat := 'h.nn.ss';
  Settings[7].LongDateFormat := 'd mmm yyyy';
end;

{ Moments used by several families: midnight, noon, the epoch, leap days,
  month and year ends, far years, a millisecond before midnight and values
  that round up into the next day, and days before 1899-12-30. }
const
  MomentCount = 26;
var
  Moments: array[0..MomentCount - 1] of Double;

procedure InitMoments;
begin
  Moments[0] := 0;
  Moments[1] := 0.5;
  Moments[2] := EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 7, 89);
  Moments[3] := EncodeDate(2024, 2, 29);
  Moments[4] := EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 59, 999);
  Moments[5] := EncodeDate(2024, 1, 1) - 0.000000001;
  Moments[6] := -1.25;
  Moments[7] := EncodeDate(1898, 3, 7) - EncodeTime(20, 15, 0, 0);
  Moments[8] := EncodeDate(1, 1, 1);
  Moments[9] := EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 999);
  Moments[10] := EncodeDate(2025, 7, 4) + EncodeTime(9, 8, 7, 6);
  Moments[11] := EncodeDate(2000, 2, 29) + 0.5;
  Moments[12] := EncodeDate(1900, 3, 1) + EncodeTime(0, 30, 0, 0);
  Moments[13] := EncodeDate(2026, 11, 11) + EncodeTime(18, 45, 0, 0);
  Moments[14] := EncodeDate(50, 6, 15) + EncodeTime(12, 0, 0, 1);
  Moments[15] := EncodeTime(23, 59, 59, 999);
  Moments[16] := EncodeTime(0, 0, 0, 1);
  Moments[17] := EncodeDate(2019, 9, 1) + EncodeTime(11, 59, 59, 500);
  Moments[18] := EncodeDate(2019, 9, 1) + EncodeTime(12, 0, 0, 0);
  Moments[19] := EncodeDate(1999, 12, 31) + EncodeTime(0, 0, 1, 0);
  Moments[20] := EncodeDate(2100, 2, 28) + EncodeTime(7, 7, 7, 7);
  Moments[21] := EncodeDate(1899, 12, 31);
  Moments[22] := EncodeDate(1899, 12, 29);
  Moments[23] := EncodeDate(2024, 12, 30) + 0.9999999999;
  Moments[24] := EncodeDate(999, 10, 5) + 0.25;
  Moments[25] := EncodeDate(2021, 1, 3) + 0.75;
end;

{ fmt: settings, pattern, value, result }
procedure FormatFamily;
const
  Patterns: array[0..69] of AnsiString = (
    'd', 'dd', 'ddd', 'dddd', 'ddddd', 'dddddd', 'ddddddd',
    'm', 'mm', 'mmm', 'mmmm', 'mmmmm',
    'y', 'yy', 'yyy', 'yyyy', 'yyyyy',
    'h', 'hh', 'n', 'nn', 's', 'ss', 'z', 'zz', 'zzz',
    't', 'tt', 'c', '', 'cc',
    'dd/mm/yyyy', 'yyyy-mm-dd', 'dd/mm/yyyy hh:nn', 'dd/mm/yyyy hh:nn:ss', 'hh:nn', 'hh:nn:ss',
    'hh:mm', 'h:m', 'hh:mm:ss', 'hhmmss', 'mm/dd/yyyy', 'yyyymmdd', 'yyyy-mm-dd"T"hh:nn:ss.zzz',
    'dddd d mmmm yyyy', 'ddd dd mmm yy', 'mm:ss', 'nn:mm', 'hh:nn mm',
    'h am/pm', 'hh:nn AM/PM', 'h:nn a/p', 'hh:nn A/P', 'hh ampm', 'h:nn:ss.zzz am/pm', 'h Am/pM',
    '"Datum:" dd/mm/yyyy', '''om'' hh:nn', 'DD/MM/YYYY HH:NN:SS', 'Dd Mm', 'mmmm yyyy', 'd-m-yy',
    'hh"u"nn', 'c t', 'dd.mm.yyyy', 'hh:nn:ss,zzz', '"open', 'YyYy mMmM', 'hh''h''mm', '''it''''s''');
var
  p, v: Integer;
begin
  for p := Low(Patterns) to High(Patterns) do
    for v := 0 to MomentCount - 1 do
      Emit(['fmt', '0', Patterns[p], B(Moments[v]), FormatDateTime(Patterns[p], Moments[v])]);
  for p := Low(Patterns) to High(Patterns) do
    for v := 0 to MomentCount - 1 do
      if v mod 3 = 0 then
        Emit(['fmt', '7', Patterns[p], B(Moments[v]), FormatDateTime(Patterns[p], Moments[v], Settings[7])]);
  for v := 0 to MomentCount - 1 do
  begin
    Emit(['str', B(Moments[v]), DateToStr(Moments[v]), TimeToStr(Moments[v]), DateTimeToStr(Moments[v])]);
  end;
end;

{ Patterns where Free Pascal is known to write something else than the
  program must; written once each so the C++ table can pin both sides.
  fmtx: pattern, value, result }
procedure KnownFormatDifferences;
const
  Patterns: array[0..5] of AnsiString = ('hh mm', 'h"h" m', 'am/pm h', 'x', 'dd/mm/yyyy (a)', 'hh mm ss');
var
  p: Integer;
  r: AnsiString;
begin
  for p := Low(Patterns) to High(Patterns) do
  begin
    try
      r := FormatDateTime(Patterns[p], Moments[2]);
    except
      on E: EConvertError do r := 'ERR';
    end;
    Emit(['fmtx', Patterns[p], B(Moments[2]), r]);
  end;
end;

{ enc: y, m, d, result or ERR;  dec: value, y, m, d, h, n, s, ms, DayOfWeek,
  DayOfTheWeek, DecodeDateFully's day of week and leap flag }
procedure EncodeDecodeFamily;
const
  Years: array[0..15] of Integer = (0, 1, 2, 99, 100, 400, 1582, 1899, 1900, 1999, 2000, 2023, 2024, 2100, 9999, 10000);
  Days: array[0..6] of Integer = (0, 1, 28, 29, 30, 31, 32);
var
  yi, m, di, k: Integer;
  d: TDateTime;
  v: Double;
  y, mo, dd, h, n, s, ms, dow: Word;
  leap: Boolean;
begin
  for yi := Low(Years) to High(Years) do
    for m := 0 to 13 do
      for di := Low(Days) to High(Days) do
        if TryEncodeDate(Years[yi], m, Days[di], d) then
          Emit(['enc', I(Years[yi]), I(m), I(Days[di]), B(d)])
        else
          Emit(['enc', I(Years[yi]), I(m), I(Days[di]), 'ERR']);
  for k := 0 to 499 do
  begin
    { Spread over the whole range, with fractions that hit every part of
      the day; the negative side stays at -1 and below. }
    v := -693593 + k * 7264.123 + Frac(k * 0.61803398875);
    if (v > -1) and (v < 0) then
      v := v - 1;
    DecodeDate(v, y, mo, dd);
    DecodeTime(v, h, n, s, ms);
    leap := DecodeDateFully(v, y, mo, dd, dow);
    Emit(['dec', B(v), I(y), I(mo), I(dd), I(h), I(n), I(s), I(ms), I(DayOfWeek(v)), I(DayOfTheWeek(v)), I(dow), BoolStr(leap)]);
  end;
  for k := 0 to MomentCount - 1 do
  begin
    v := Moments[k];
    DecodeDate(v, y, mo, dd);
    DecodeTime(v, h, n, s, ms);
    leap := DecodeDateFully(v, y, mo, dd, dow);
    Emit(['dec', B(v), I(y), I(mo), I(dd), I(h), I(n), I(s), I(ms), I(DayOfWeek(v)), I(DayOfTheWeek(v)), I(dow), BoolStr(leap)]);
  end;
end;

{ enct: h, n, s, ms, result or ERR }
procedure EncodeTimeFamily;
const
  Hours: array[0..7] of Integer = (-1, 0, 1, 11, 12, 13, 23, 24);
  Mins: array[0..4] of Integer = (-1, 0, 1, 59, 60);
  Secs: array[0..3] of Integer = (0, 30, 59, 60);
  MSecs: array[0..4] of Integer = (0, 1, 500, 999, 1000);
var
  a, b2, c, e: Integer;
  t: TDateTime;
begin
  for a := Low(Hours) to High(Hours) do
    for b2 := Low(Mins) to High(Mins) do
      for c := Low(Secs) to High(Secs) do
        for e := Low(MSecs) to High(MSecs) do
          if TryEncodeTime(Hours[a], Mins[b2], Secs[c], MSecs[e], t) then
            Emit(['enct', I(Hours[a]), I(Mins[b2]), I(Secs[c]), I(MSecs[e]), B(t)])
          else
            Emit(['enct', I(Hours[a]), I(Mins[b2]), I(Secs[c]), I(MSecs[e]), 'ERR']);
end;

{ inc: routine, value, amount, result or ERR }
procedure IncFamily;
const
  Years: array[0..5] of Integer = (1899, 1999, 2000, 2023, 2024, 2100);
  MonthSteps: array[0..10] of Integer = (-25, -13, -12, -1, 0, 1, 2, 11, 12, 13, 48);
  YearSteps: array[0..5] of Integer = (-4, -1, 0, 1, 4, 100);
  DaySteps: array[0..6] of Integer = (-400, -1, 0, 1, 31, 366, 3000);
  TimeSteps: array[0..8] of Integer = (-100000, -1441, -25, -1, 0, 1, 59, 1440, 123456);
  Negatives: array[0..5] of Double = (-1, -1.25, -1.75, -30.5, -366.125, -2.999);
var
  yi, m, k, s: Integer;
  days: array[0..2] of Integer;
  bases: array of Double;
  v: Double;

  procedure Add(x: Double);
  begin
    SetLength(bases, Length(bases) + 1);
    bases[High(bases)] := x;
  end;

  procedure EmitMonth(const name: AnsiString; x: Double; n: Integer);
  var
    r: AnsiString;
  begin
    try
      if name = 'IncMonth' then r := B(IncMonth(x, n)) else r := B(IncYear(x, n));
    except
      on E: EConvertError do r := 'ERR';
    end;
    Emit(['inc', name, B(x), I(n), r]);
  end;

begin
  SetLength(bases, 0);
  for yi := Low(Years) to High(Years) do
    for m := 1 to 12 do
    begin
      days[0] := 1;
      days[1] := DaysInAMonth(Years[yi], m) - 1;
      days[2] := DaysInAMonth(Years[yi], m);
      for k := 0 to 2 do
        Add(EncodeDate(Years[yi], m, days[k]) + Frac(k * 0.3 + m * 0.0137));
    end;
  for k := Low(Negatives) to High(Negatives) do
    Add(Negatives[k]);
  Add(0);
  Add(0.75);
  Add(EncodeDate(1, 1, 31));
  Add(EncodeDate(9999, 12, 31) + 0.5);
  for k := 0 to High(bases) do
  begin
    v := bases[k];
    for s := Low(MonthSteps) to High(MonthSteps) do
      EmitMonth('IncMonth', v, MonthSteps[s]);
    for s := Low(YearSteps) to High(YearSteps) do
      EmitMonth('IncYear', v, YearSteps[s]);
    for s := Low(DaySteps) to High(DaySteps) do
    begin
      Emit(['inc', 'IncDay', B(v), I(DaySteps[s]), B(IncDay(v, DaySteps[s]))]);
      if k mod 4 = 0 then
        Emit(['inc', 'IncWeek', B(v), I(DaySteps[s]), B(IncWeek(v, DaySteps[s]))]);
    end;
    for s := Low(TimeSteps) to High(TimeSteps) do
      if (k mod 3 = 0) or (v < 1) then
      begin
        Emit(['inc', 'IncHour', B(v), I(TimeSteps[s]), B(IncHour(v, TimeSteps[s]))]);
        Emit(['inc', 'IncMinute', B(v), I(TimeSteps[s]), B(IncMinute(v, TimeSteps[s]))]);
        Emit(['inc', 'IncSecond', B(v), I(TimeSteps[s]), B(IncSecond(v, TimeSteps[s]))]);
        Emit(['inc', 'IncMilliSecond', B(v), I(TimeSteps[s]), B(IncMilliSecond(v, TimeSteps[s]))]);
      end;
  end;
end;

{ between: a, b, YearsBetween, MonthsBetween, WeeksBetween, DaysBetween.
  Only values from 1899-12-30 on: see the C++ test for the earlier ones. }
procedure BetweenFamily;
const
  Count = 40;
var
  pts: array[0..Count - 1] of Double;
  a, b2: Integer;
begin
  pts[0] := 0;
  pts[1] := EncodeDate(2024, 1, 31);
  pts[2] := EncodeDate(2024, 2, 29);
  pts[3] := EncodeDate(2024, 3, 1);
  pts[4] := EncodeDate(2023, 2, 28);
  pts[5] := EncodeDate(2023, 3, 1);
  pts[6] := EncodeDate(2021, 1, 1);
  pts[7] := EncodeDate(2022, 1, 1);
  pts[8] := EncodeDate(2020, 1, 1);
  pts[9] := EncodeDate(2025, 2, 28);
  pts[10] := EncodeDate(2028, 2, 29);
  pts[11] := EncodeDate(2024, 2, 29) + 0.5;
  pts[12] := EncodeDate(2025, 2, 28) + 0.49999;
  pts[13] := EncodeDate(2006, 9, 1);
  pts[14] := EncodeDate(2024, 8, 31);
  pts[15] := EncodeDate(2024, 9, 1);
  pts[16] := EncodeDate(2012, 5, 17);
  pts[17] := EncodeDate(1900, 1, 1);
  pts[18] := EncodeDate(2000, 2, 29);
  pts[19] := EncodeDate(2100, 3, 1);
  pts[20] := EncodeDate(2024, 1, 31) + EncodeTime(23, 59, 59, 999);
  pts[21] := EncodeDate(2024, 2, 1) + EncodeTime(0, 0, 0, 1);
  pts[22] := EncodeDate(2024, 12, 31);
  pts[23] := EncodeDate(2025, 1, 1);
  pts[24] := EncodeDate(2024, 1, 1);
  pts[25] := EncodeDate(2023, 12, 1);
  pts[26] := EncodeDate(2024, 6, 30);
  pts[27] := EncodeDate(2024, 7, 31);
  pts[28] := EncodeDate(2023, 4, 30);
  pts[29] := EncodeDate(2023, 5, 31);
  pts[30] := EncodeDate(2010, 10, 10) + 0.999;
  pts[31] := EncodeDate(2016, 2, 29);
  pts[32] := EncodeDate(2017, 2, 28);
  pts[33] := EncodeDate(2017, 3, 1);
  pts[34] := EncodeDate(2024, 1, 30);
  pts[35] := EncodeDate(2024, 3, 31);
  pts[36] := EncodeDate(2024, 4, 30);
  pts[37] := 0.25;
  pts[38] := EncodeDate(1960, 7, 15) + 0.1;
  pts[39] := EncodeDate(2040, 11, 30) + 0.9;
  for a := 0 to Count - 1 do
    for b2 := 0 to Count - 1 do
      Emit(['between', B(pts[a]), B(pts[b2]), I(YearsBetween(pts[a], pts[b2])),
        I(MonthsBetween(pts[a], pts[b2])), I(WeeksBetween(pts[a], pts[b2])), I(DaysBetween(pts[a], pts[b2]))]);
end;

{ cal: value, then the day-based routines in the order the C++ test lists }
procedure CalendarFamily;
var
  k: Integer;
  v: Double;
  wy: Word;
  doy, woy: AnsiString;
begin
  for k := 0 to 299 do
  begin
    if k < MomentCount then
      v := Moments[k]
    else
      v := -60000 + (k - MomentCount) * 997.37 + Frac(k * 0.41421356);
    if (v > -1) and (v < 0) then
      v := v - 1;
    { Free Pascal counts the day of the year one short before 1899-12-30
      (and the ISO week with it); those two are checked in the unit tests. }
    if v >= 0 then
    begin
      doy := I(DayOfTheYear(v));
      woy := I(WeekOfTheYear(v));
    end
    else
    begin
      doy := '-';
      woy := '-';
    end;
    Emit(['cal', B(v), B(StartOfTheMonth(v)), B(EndOfTheMonth(v)), B(StartOfTheYear(v)), B(EndOfTheYear(v)),
      I(DaysInMonth(v)), I(DaysInYear(v)), I(YearOf(v)), I(MonthOf(v)), I(DayOf(v)), B(DateOf(v)), B(TimeOf(v)),
      doy, woy, B(StartOfTheDay(v)), B(EndOfTheDay(v)), I(HourOf(v)),
      I(MinuteOf(v)), I(SecondOf(v)), I(MilliSecondOf(v))]);
  end;
  for k := 0 to 3 * 366 + 20 do
  begin
    { Every day around three year ends, for the ISO week numbers. }
    v := EncodeDate(2019, 12, 20) + k;
    Emit(['week', B(v), I(WeekOfTheYear(v, wy)), I(wy), I(DayOfTheYear(v)), I(DayOfTheWeek(v))]);
  end;
end;

{ valid: y, m, d, IsValidDate, DaysInAMonth (0 for a month out of range) }
procedure ValidFamily;
const
  Years: array[0..7] of Integer = (0, 1, 1900, 2000, 2023, 2024, 9999, 10000);
var
  yi, m, d: Integer;
  dim: AnsiString;
begin
  for yi := Low(Years) to High(Years) do
    for m := 0 to 13 do
    begin
      if (m >= 1) and (m <= 12) then dim := I(DaysInAMonth(Years[yi], m)) else dim := '0';
      for d := 0 to 32 do
        if (d <= 1) or (d >= 27) then
          Emit(['valid', I(Years[yi]), I(m), I(d), BoolStr(IsValidDate(Years[yi], m, d)), dim]);
    end;
end;

{ cmp: a, b, CompareDate, SameDate }
procedure CompareFamily;
var
  a, b2: Integer;
begin
  for a := 0 to MomentCount - 1 do
    for b2 := 0 to MomentCount - 1 do
      Emit(['cmp', B(Moments[a]), B(Moments[b2]), I(CompareDate(Moments[a], Moments[b2])),
        BoolStr(SameDate(Moments[a], Moments[b2]))]);
end;

{ parse: routine, settings, text, the current year, result or ERR.
  Results of texts without a year, or with a short one, depend on the
  current year; the C++ test skips them when its year differs. }
procedure ParseFamily;
const
  Dates: array[0..64] of AnsiString = (
    '29/02/2024', '29/2/2024', '1/1/24', '1/1/75', '1/1/76', '1/1/74', '1/1/00', '1/1/99',
    '1/1/0030', '1/1/030', '1/1/5', '1/1/105', '30/02/2024', '32/01/2020', '0/1/2020', '1/13/2020',
    '1/0/2020', ' 1/1/2020', '1/1/2020 ', '1 / 1 / 2020', '1/1/2020/', '1/1', '1-1-2020', '1.1.2020',
    '01012020', '', 'a/1/2020', '1/1/2020x', '1/1/20201', '001/01/2020', '+1/1/2020', '-1/1/2020',
    '1//2020', '/1/2020', '1/1/2020 12:00', '2020/1/1', '31/12/9999', '1/1/10000', '1/1/0001',
    '1/1/0000', '00001/01/2020', '1/ 1/2020', '1/1/ 2020', '1 /1/2020', '2024-02-29', '24-02-29', '3-4',
    '02/29/2024', '3/4', '29.2.24', '29.2.2024', '12/31/1999', '31/12/99', '29-02-2024', '2024-2-29',
    '1/1/16', '1/1/15', '1/1/17', '15/10/1582', '28/2/1900', '29/2/1900', '29/2/2000', '31/4/2024', '1.1', '1/1/');
  Times: array[0..31] of AnsiString = (
    '12:34', '12:34:56', '12:34:56.789', '12:34:56,789', '12:34:56,5', '24:00', '23:60', '1',
    '1 pm', '1 PM', '12 AM', '1:00 pm', '13:00 pm', ' 12:00 ', '12:00:00:00', '12.30', '', '0:0:0',
    '12:', '12:5', '12:34:56,78912', 'pm 3:15', 'AM 12:01', '0 am', '11:59:59,999 PM', '12 nm',
    '9 vm', '9.30 nm', '23:59:59,999', '7:05 am ', 'x', '00:00:60');
  DateTimes: array[0..21] of AnsiString = (
    '29/02/2024 13:05', '29/02/2024 13:05:07', '29/02/2024', '13:05', '29/02/2024  13:05',
    '29/02/2024 25:05', '29/02/2024 x', '29/02/2024T13:05', '1/1/1899 6:00', '29/02/2024 13:05 x',
    '29/02/2024 1 pm', '31/12/2023 23:59:59,999', '', '30/12/1899 0:00', '29/12/1899 18:00',
    '29/02/2024 13:05:07,5', '1/1/2020 12', '32/01/2020 10:00', '31/12/9999 23:59:59,999',
    '1/1/2020 12:00:00:00', '12:00 29/02/2024', '29/02/2024 12:00 ');
var
  k, sid: Integer;
  d: TDateTime;
  cy: AnsiString;

  procedure Out(const routine: AnsiString; ok: Boolean; const text: AnsiString);
  begin
    if ok then
      Emit(['parse', routine, I(sid), text, cy, B(d)])
    else
      Emit(['parse', routine, I(sid), text, cy, 'ERR']);
  end;

begin
  cy := I(CurrentYear);
  for sid := 0 to 5 do
    for k := Low(Dates) to High(Dates) do
      Out('TryStrToDate', TryStrToDate(Dates[k], d, Settings[sid]), Dates[k]);
  for sid := 0 to 7 do
    if sid in [0, 6, 7] then
      for k := Low(Times) to High(Times) do
        Out('TryStrToTime', TryStrToTime(Times[k], d, Settings[sid]), Times[k]);
  for sid := 0 to 7 do
    if sid in [0, 1, 7] then
      for k := Low(DateTimes) to High(DateTimes) do
        Out('TryStrToDateTime', TryStrToDateTime(DateTimes[k], d, Settings[sid]), DateTimes[k]);
end;

begin
  SetNlBE;
  InitSettings;
  InitMoments;
  FormatFamily;
  KnownFormatDifferences;
  EncodeDecodeFamily;
  EncodeTimeFamily;
  IncFamily;
  BetweenFamily;
  CalendarFamily;
  ValidFamily;
  CompareFamily;
  ParseFamily;
end.
