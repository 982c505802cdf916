program oracle_format;

{ Vectors for the number formatting and parsing routines.

  Every line starts with the family and the settings it ran under:
    "nl"               the Flemish process-wide settings (SetNlBE)
    "dot:C:N:D"        decimal point, thousands comma, CurrencyString "$",
                       CurrencyFormat C, NegCurrFormat N, CurrencyDecimals D
  Doubles travel as the 16 hex digits of their bits, Currency as its raw
  64-bit count of 1/10000 units, so the C++ side gets the very same value.

  Families and their fields after the settings:
    fmt     format, argument count, (kind, value) per argument, result
            kinds: i Integer, I Int64, d Double, c Currency, s string
    fts     double, FloatToStr
    ftsf    double, format (0..4), precision, digits, FloatToStrF
    ff      pattern, double, FormatFloat
    fc      pattern, currency, FormatCurr
    cts     currency, CurrToStr
    ctsf    currency, format, digits, CurrToStrF
    stf     text, "1" + double or "0" (TryStrToFloat)
    stc     text, "1" + currency or "0" (TryStrToCurr)
  A result "EXC" means the routine raised an exception. }

uses SysUtils;

{$I oracle_common.inc}

var
  Dbl: array of Double;
  Cur: array of Int64;
  Dot: TFormatSettings;
  DotName: string;

function Bits(d: Double): string;
begin
  Result := IntToHex(PInt64(@d)^, 16);
end;

function CurOf(raw: Int64): Currency;
begin
  PInt64(@Result)^ := raw;
end;

function RawOf(c: Currency): Int64;
begin
  Result := PInt64(@c)^;
end;

procedure AddD(d: Double);
begin
  SetLength(Dbl, Length(Dbl) + 1);
  Dbl[High(Dbl)] := d;
end;

{ m / 10^k, computed at run time so that the compiler folds nothing in single
  precision; correctly rounded for the m and k used here. }
procedure AddDec(m: Int64; k: Integer; both: Boolean);
var
  p, d: Double;
  i: Integer;
begin
  p := 1;
  for i := 1 to k do
    p := p * 10;
  d := m;
  d := d / p;
  AddD(d);
  if both and (m <> 0) then
    AddD(-d);
end;

procedure AddC(raw: Int64; both: Boolean);
begin
  SetLength(Cur, Length(Cur) + 1);
  Cur[High(Cur)] := raw;
  if both and (raw <> 0) then
  begin
    SetLength(Cur, Length(Cur) + 1);
    Cur[High(Cur)] := -raw;
  end;
end;

procedure BuildValues;
var
  a, b: Double;
begin
  AddDec(0, 0, False);
  AddDec(1, 0, True);
  AddDec(5, 1, True);        { 0.5 }
  AddDec(15, 1, True);       { 1.5 }
  AddDec(25, 1, True);       { 2.5 }
  AddDec(125, 3, True);      { 0.125 }
  AddDec(1005, 3, True);     { 1.005 }
  AddDec(2675, 3, True);
  AddDec(5, 3, True);        { 0.005 }
  AddDec(45, 2, True);
  AddDec(35, 2, False);
  AddDec(999, 3, True);
  AddDec(9995, 3, True);
  AddDec(99995, 2, True);
  AddDec(12345, 2, True);    { 123.45 }
  AddDec(314159, 5, True);
  AddDec(123456789, 3, True);
  AddDec(1234567891, 3, True);
  AddDec(45056, 0, False);
  AddDec(1000000, 0, True);
  AddDec(123456789012345, 0, True);
  AddDec(100000000000000, 0, False);
  AddDec(1000000000000000, 0, True);
  AddDec(1234567890123456, 0, False);
  AddDec(1234567890123456, 3, True);
  AddDec(1, 4, True);        { 0.0001 }
  AddDec(15, 5, False);      { 0.00015 }
  AddDec(1, 7, True);
  AddDec(1234, 8, True);
  AddDec(5, 12, False);
  a := 1; b := 3; AddD(a / b); AddD(-a / b);
  a := 2; AddD(a / b);
  a := 200; AddD(a / b);
  a := 1e20; AddD(a); AddD(-a);
  a := 1e17; AddD(a);
  a := 1e100; AddD(a);
  a := 1e-100; AddD(a);
  a := 6.02214076e23; AddD(a);

  AddC(0, False);
  AddC(1, True);             { 0.0001 }
  AddC(50, True);            { 0.005 }
  AddC(1250, True);          { 0.125 }
  AddC(5000, True);
  AddC(10000, True);
  AddC(15000, True);
  AddC(25000, True);
  AddC(123450, True);        { 12.345 }
  AddC(123456789, True);     { 12345.6789 }
  AddC(99995000, True);      { 9999.5 }
  AddC(12345678900000, True);
  AddC(High(Int64), False);
  AddC(Low(Int64), False);
end;

procedure SetDot(cf, ncf, cd: Integer);
begin
  Dot := DefaultFormatSettings;
  Dot.DecimalSeparator := '.';
  Dot.ThousandSeparator := ',';
  Dot.CurrencyString := '$';
  Dot.CurrencyFormat := cf;
  Dot.NegCurrFormat := ncf;
  Dot.CurrencyDecimals := cd;
  DotName := 'dot:' + IntToStr(cf) + ':' + IntToStr(ncf) + ':' + IntToStr(cd);
end;

{ ---- Format ---- }

type
  TArgRec = record
    Kind: Char;
    Text: string;
  end;

procedure EmitFormat(useDot: Boolean; const f: string; const a: array of const;
  const recs: array of TArgRec);
var
  fields: array of AnsiString;
  i: Integer;
  r: string;
begin
  try
    if useDot then
      r := Format(f, a, Dot)
    else
      r := Format(f, a);
  except
    r := 'EXC';
  end;
  SetLength(fields, 4 + 2 * Length(recs) + 1);
  fields[0] := 'fmt';
  if useDot then
    fields[1] := DotName
  else
    fields[1] := 'nl';
  fields[2] := f;
  fields[3] := IntToStr(Length(recs));
  for i := 0 to High(recs) do
  begin
    fields[4 + 2 * i] := recs[i].Kind;
    fields[5 + 2 * i] := recs[i].Text;
  end;
  fields[High(fields)] := r;
  Emit(fields);
end;

function RI(v: Integer): TArgRec;
begin
  Result.Kind := 'i';
  Result.Text := IntToStr(v);
end;

function RL(v: Int64): TArgRec;
begin
  Result.Kind := 'I';
  Result.Text := IntToStr(v);
end;

function RD(v: Double): TArgRec;
begin
  Result.Kind := 'd';
  Result.Text := Bits(v);
end;

function RC(raw: Int64): TArgRec;
begin
  Result.Kind := 'c';
  Result.Text := IntToStr(raw);
end;

function RS(const v: string): TArgRec;
begin
  Result.Kind := 's';
  Result.Text := v;
end;

procedure FmtDouble(useDot: Boolean; const f: string; d: Double);
begin
  EmitFormat(useDot, f, [d], [RD(d)]);
end;

procedure FmtCurr(useDot: Boolean; const f: string; raw: Int64);
var
  c: Currency;
begin
  c := CurOf(raw);
  EmitFormat(useDot, f, [c], [RC(raw)]);
end;

procedure FormatFamily;
const
  FloatSpecs: array[0..33] of string = ('%f', '%.0f', '%.1f', '%.2f', '%.3f', '%5.2f', '%8.4f',
    '%-8.2f|', '%.5f', '%.10f', '%3.1f', '%.3e', '%.1e', '%.2e', '%.10e', '%.15e', '%12.4e',
    '%-12.2e|', '%.5g', '%.1g', '%.3g', '%.10g', '%.15g', '%10.3g', '%-10.4g|', '%n', '%.0n',
    '%.3n', '%15.2n', '%m', '%.0m', '%.3m', '%14m', 'Bedrag: %8.2f EUR');
  IntSpecs: array[0..21] of string = ('%d', '%5d', '%-5d|', '%.2d', '%.9d', '%6.d', '%6.6d',
    '%.0d', '%3d', '%u', '%x', '%.10x', '%.6x', '%8x', '%-8x|', '%.2x', '%D', '%X', '%1d',
    'LL_%d.jpg', '%.11d', '%.5d');
  IntVals: array[0..12] of Integer = (0, 1, -1, 7, -12, 99, 45056, 123456, -123456,
    2147483647, -2147483647 - 1, 1000000000, -5);
  Int64Vals: array[0..8] of Int64 = (0, -1, 1099511627776, -1099511627776, 4294967296,
    High(Int64), Low(Int64), 12345678901234, 5010112345);
  StrSpecs: array[0..9] of string = ('%s', '%5s', '%-5s|', '%.3s', '%5.1s', '%:5s', '%.0s',
    '%10.4s', '%-10.4s|', '[%s]');
  StrVals: array[0..5] of string = ('', 'a', 'abc', 'abcdef', 'Jan Peeters', '100%');
  CurSpecs: array[0..11] of string = ('%f', '%.0f', '%.2f', '%.4f', '%5.2f', '%n', '%.4n',
    '%m', '%.0m', '%.4m', '%.3e', '%.6g');
var
  i, j, cf, ncf: Integer;
  c: Currency;
  d: Double;
begin
  { Free Pascal pads by bytes, and the euro sign is three of them in UTF-8:
    a width with "%m" is checked with the "$" settings, and twice here. }
  for i := 0 to High(FloatSpecs) do
    if FloatSpecs[i] <> '%14m' then
      for j := 0 to High(Dbl) do
        FmtDouble(False, FloatSpecs[i], Dbl[j]);
  d := 1234.5;
  FmtDouble(False, '%14m', d);
  FmtDouble(False, '%14m', -d);
  SetDot(0, 0, 2);
  for i := 0 to High(FloatSpecs) do
    for j := 0 to High(Dbl) do
      if j mod 3 = 0 then
        FmtDouble(True, FloatSpecs[i], Dbl[j]);
  for i := 0 to High(IntSpecs) do
  begin
    for j := 0 to High(IntVals) do
      EmitFormat(False, IntSpecs[i], [IntVals[j]], [RI(IntVals[j])]);
    for j := 0 to High(Int64Vals) do
      EmitFormat(False, IntSpecs[i], [Int64Vals[j]], [RL(Int64Vals[j])]);
  end;
  for i := 0 to High(StrSpecs) do
    for j := 0 to High(StrVals) do
      EmitFormat(False, StrSpecs[i], [StrVals[j]], [RS(StrVals[j])]);
  for i := 0 to High(CurSpecs) do
    for j := 0 to High(Cur) do
      FmtCurr(False, CurSpecs[i], Cur[j]);
  { The currency layouts: every position of symbol and sign. }
  for cf := 0 to 3 do
    for ncf := 0 to 15 do
    begin
      SetDot(cf, ncf, 2);
      d := 1234.5;
      FmtDouble(True, '%m', d);
      FmtDouble(True, '%m', -d);
      FmtCurr(True, '%.1m', -123456789);
      FmtCurr(True, '%m', 0);
      c := CurOf(-5);
      EmitFormat(True, '%.3m', [c], [RC(-5)]);
    end;
  SetDot(0, 0, 2);

  { Several arguments, indexes, '*', and the errors. }
  EmitFormat(False, '%1:s %0:s', ['a', 'b'], [RS('a'), RS('b')]);
  EmitFormat(False, '%1:s %s', ['a', 'b', 'c'], [RS('a'), RS('b'), RS('c')]);
  EmitFormat(False, '%0:s-%0:s-%s', ['x', 'y'], [RS('x'), RS('y')]);
  EmitFormat(False, '%*d', [5, 3], [RI(5), RI(3)]);
  EmitFormat(False, '%-*d|', [5, 3], [RI(5), RI(3)]);
  d := 1.5;
  EmitFormat(False, '%.*f', [3, d], [RI(3), RD(d)]);
  EmitFormat(False, '%*.*f', [8, 3, d], [RI(8), RI(3), RD(d)]);
  EmitFormat(False, '%s-%d-%.2f', ['x', 42, d], [RS('x'), RI(42), RD(d)]);
  EmitFormat(False, '(%s, Stamboek : %.9d, Rijksregister/Bis: %.11d)', ['M', 101400123, Int64(85010112345)],
    [RS('M'), RI(101400123), RL(85010112345)]);
  EmitFormat(False, '%d%%', [42], [RI(42)]);
  EmitFormat(False, '%%%s%%', ['a'], [RS('a')]);
  EmitFormat(False, 'dit schooljaar %d-%d', [2024, 2025], [RI(2024), RI(2025)]);
  EmitFormat(False, '%2:s', ['a'], [RS('a')]);
  EmitFormat(False, '%s %s', ['a'], [RS('a')]);
  EmitFormat(False, '%d', [d], [RD(d)]);
  EmitFormat(False, '%u', [d], [RD(d)]);
  EmitFormat(False, '%x', [d], [RD(d)]);
  EmitFormat(False, '%s', [d], [RD(d)]);
  EmitFormat(False, '%f', [7], [RI(7)]);
  EmitFormat(False, '%s', [7], [RI(7)]);
  EmitFormat(False, '%d', ['7'], [RS('7')]);
  EmitFormat(False, '%m', ['7'], [RS('7')]);
  c := CurOf(10000);
  EmitFormat(False, '%d', [c], [RC(10000)]);
  EmitFormat(False, '%s', [c], [RC(10000)]);
  EmitFormat(False, '%*d', ['x', 3], [RS('x'), RI(3)]);
  EmitFormat(False, 'zonder argumenten', [], []);
end;

{ ---- FloatToStr, FloatToStrF ---- }

procedure FloatFamily;
const
  Precs: array[0..9] of Integer = (1, 2, 3, 4, 5, 7, 10, 15, 16, 17);
  Digs: array[0..3] of Integer = (0, 1, 2, 4);
var
  i, j, p, g: Integer;
  d, x: Double;
  ff: TFloatFormat;
  extra: array of Double;
begin
  extra := nil;
  x := 1;
  for i := 1 to 22 do
  begin
    x := x / 10;
    SetLength(extra, Length(extra) + 2);
    extra[High(extra) - 1] := x;
    extra[High(extra)] := x * 1.5;
  end;
  x := 1;
  for i := 1 to 22 do
  begin
    x := x * 10;
    SetLength(extra, Length(extra) + 2);
    extra[High(extra) - 1] := x;
    extra[High(extra)] := -x * 1.5;
  end;
  for i := 0 to High(Dbl) do
  begin
    d := Dbl[i];
    Emit(['fts', 'nl', Bits(d), FloatToStr(d)]);
    Emit(['fts', DotName, Bits(d), FloatToStr(d, Dot)]);
  end;
  for i := 0 to High(extra) do
  begin
    d := extra[i];
    Emit(['fts', 'nl', Bits(d), FloatToStr(d)]);
  end;
  for i := 0 to High(Dbl) do
    for ff := ffGeneral to ffCurrency do
      for p := 0 to High(Precs) do
        for g := 0 to High(Digs) do
        begin
          d := Dbl[i];
          Emit(['ftsf', 'nl', Bits(d), IntToStr(Ord(ff)), IntToStr(Precs[p]), IntToStr(Digs[g]),
            FloatToStrF(d, ff, Precs[p], Digs[g])]);
          if (i mod 4 = 0) and (p = 7) then
            Emit(['ftsf', DotName, Bits(d), IntToStr(Ord(ff)), IntToStr(Precs[p]), IntToStr(Digs[g]),
              FloatToStrF(d, ff, Precs[p], Digs[g], Dot)]);
        end;
end;

{ ---- FormatFloat, FormatCurr, CurrToStr ---- }

procedure PatternFamily;
const
  Patterns: array[0..41] of string = ('0', '00', '000', '00000', '#', '0.00', '0.0', '0.##',
    '0.###', '#.##', '###.##', '##0.00', '##0.##', '#,##0.00', '#,##0', '##,###,###,##0.00',
    '##,###,###,##0.0000', '#########0.00', '0.0000', '0.00;(0.00)', '0.00;(0.00);"nul"',
    '0.00;-0.00;0', '#,##0.00;"-"', '0.00E+00', '0.00E-00', '0.0e+0', '00.00E+00', '#.###E+0',
    '"EUR "0.00', '0.00'' EUR''', '0 %', '00-00', '00.00.0000', '0.0,0', '#,#', '',
    '0.00 "a;b"', '-0.00', '"x"#', '000.000', '#0.0#', '0,000.00');
  CurPatterns: array[0..11] of string = ('0', '0.00', '#,##0.00', '0.0000', '0.##', '#',
    '0.00;(0.00);"nul"', '##,###,###,##0.00', '0.00E+00', '#,##0.0', '"EUR "#,##0.00', '0.000');
var
  i, j, g: Integer;
  ff: TFloatFormat;
  c: Currency;

  procedure One(const pat: string; d: Double; useDot: Boolean);
  var
    r: string;
  begin
    try
      if useDot then
        r := FormatFloat(pat, d, Dot)
      else
        r := FormatFloat(pat, d);
    except
      r := 'EXC';
    end;
    if useDot then
      Emit(['ff', DotName, pat, Bits(d), r])
    else
      Emit(['ff', 'nl', pat, Bits(d), r]);
  end;

begin
  for i := 0 to High(Patterns) do
    for j := 0 to High(Dbl) do
    begin
      One(Patterns[i], Dbl[j], False);
      if j mod 5 = 0 then
        One(Patterns[i], Dbl[j], True);
    end;
  { An empty section: only a few, as Free Pascal writes the bare number
    where the positive section should be used (a known difference). }
  One('#,##0.00;;"-"', 0, False);
  One('#,##0.00;;"-"', 1234.5, False);
  One('#,##0.00;;"-"', -1, False);
  One('#,##0.00;;"-"', -1.5, False);
  for i := 0 to High(CurPatterns) do
    for j := 0 to High(Cur) do
    begin
      c := CurOf(Cur[j]);
      Emit(['fc', 'nl', CurPatterns[i], IntToStr(Cur[j]), FormatCurr(CurPatterns[i], c)]);
      if j mod 4 = 0 then
        Emit(['fc', DotName, CurPatterns[i], IntToStr(Cur[j]), FormatCurr(CurPatterns[i], c, Dot)]);
    end;
  for j := 0 to High(Cur) do
  begin
    c := CurOf(Cur[j]);
    Emit(['cts', 'nl', IntToStr(Cur[j]), CurrToStr(c)]);
    Emit(['cts', DotName, IntToStr(Cur[j]), CurrToStr(c, Dot)]);
    for ff := ffFixed to ffCurrency do
      for g := 0 to 4 do
        Emit(['ctsf', 'nl', IntToStr(Cur[j]), IntToStr(Ord(ff)), IntToStr(g),
          CurrToStrF(c, ff, g)]);
  end;
end;

{ ---- StrToFloat, StrToCurr ---- }

procedure ParseFamily;
const
  Texts: array[0..71] of string = ('1e+', 'E5', '0', '1', '-1', '+1', '1,5', ' 1,5', '1,5 ', #9'1,5', '  -2,25  ',
    '1.5', '1.000,5', '1,5e3', '1,5E+3', '1,5e-3', '-1,5E-03', '1e', '1,', ',5', '-,5', '+,5', ',',
    '-', '+', '--1', '+-1', '', ' ', '$10', '0x10', '1 000', '12a', '1,5,5', '1E5,5', '- 1',
    '00001,50', '1d5', '#10', '0,123456789012345678901234567890', '1,23456', '1,23455', '-1,23455',
    '1,00005', '1,00015', '0,00025', '1,00025', '-0,00005', '-0,00015', '922337203685477,5807',
    '922337203685477,5808', '-922337203685477,5808', '-922337203685477,5809', '1e20', '1e308',
    '1e400', '1e-400', '4,9e-324', '1,7976931348623157e308', '123456789012345678', '0,1', '0,3',
    '2,675', '1,005', '3,14159', '1E+2', '1e2 ', 'e', '1e1,5', '1,5e 3', '12345,6789', '99999,99995');
var
  i: Integer;
  d: Double;
  c: Currency;
  t: string;

  procedure Both(const setname: string; const s: string; useDot: Boolean);
  var
    ok: Boolean;
  begin
    if useDot then
      ok := TryStrToFloat(s, d, Dot)
    else
      ok := TryStrToFloat(s, d);
    if ok then
      Emit(['stf', setname, s, '1' + Bits(d)])
    else
      Emit(['stf', setname, s, '0']);
    if useDot then
      ok := TryStrToCurr(s, c, Dot)
    else
      ok := TryStrToCurr(s, c);
    if ok then
      Emit(['stc', setname, s, '1' + IntToStr(RawOf(c))])
    else
      Emit(['stc', setname, s, '0']);
  end;

begin
  for i := 0 to High(Texts) do
  begin
    Both('nl', Texts[i], False);
    t := StringReplace(Texts[i], ',', '#', [rfReplaceAll]);
    t := StringReplace(t, '.', ',', [rfReplaceAll]);
    t := StringReplace(t, '#', '.', [rfReplaceAll]);
    { The first two are known differences; once is enough. }
    if i > 1 then
      Both(DotName, t, True);
  end;
  { What FloatToStr writes reads back. }
  for i := 0 to High(Dbl) do
  begin
    if (Abs(Dbl[i]) > 1e50) or ((Dbl[i] <> 0) and (Abs(Dbl[i]) < 1e-50)) then
      Continue;
    Both('nl', FloatToStr(Dbl[i]), False);
  end;
end;

{ ---- Very small and very large doubles: three-digit exponents, denormals ---- }

procedure TinyFamily;
const
  Specs: array[0..9] of string = ('%e', '%g', '%.3e', '%.1e', '%.5g', '%.15g', '%12.4e', '%-12.2e|',
    '%10.3g', '%.0e');
var
  vals: array of Double;
  i, j: Integer;
  procedure Add(d: Double);
  begin
    SetLength(vals, Length(vals) + 2);
    vals[High(vals) - 1] := d;
    vals[High(vals)] := -d;
  end;
begin
  vals := nil;
  Add(1.5e-300);
  Add(1e-300);
  Add(2.2250738585072014e-308);
  Add(1e-310);
  Add(4.9406564584124654e-324);
  Add(3.5e-320);
  Add(1.234e-5);
  Add(1e-5);
  Add(9.999999e-5);
  Add(1.25e-15);
  Add(123.456);
  Add(1e300);
  Add(1.7976931348623157e308);
  for i := 0 to High(vals) do
  begin
    Emit(['fts', 'nl', Bits(vals[i]), FloatToStr(vals[i])]);
    Emit(['fts', DotName, Bits(vals[i]), FloatToStr(vals[i], Dot)]);
    for j := 0 to High(Specs) do
      FmtDouble(False, Specs[j], vals[i]);
  end;
end;

begin
  SetNlBE;
  BuildValues;
  SetDot(0, 0, 2);
  FormatFamily;
  FloatFamily;
  PatternFamily;
  ParseFamily;
  TinyFamily;
end.
