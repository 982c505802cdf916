program oracle_text;

{ Integer and Boolean texts, text comparison, trimming and quoting. }

uses SysUtils;

{$I oracle_common.inc}

const
  Prefixes: array[0..13] of AnsiString = ('', ' ', '  ', #9, #10, '+', '-', ' -', '- ', '$', '-$', 'x', '0x', '+0X');
  Bodies: array[0..22] of AnsiString = ('0', '7', '42', '00012', '1F', 'ff', '7FFFFFFF', '80000000',
    'FFFFFFFF', '100000000', '2147483647', '2147483648', '9223372036854775807',
    '9223372036854775808', '8000000000000000', 'FFFFFFFFFFFFFFFF', '10000000000000000',
    '1e3', '1.5', '', 'abc', 'g', '12 3');
  Suffixes: array[0..3] of AnsiString = ('', ' ', 'x', #9);
  { Texts outside the grid's rules, each one a deliberate case. }
  ExtraInts: array[0..9] of AnsiString = ('2147483648', '-2147483649', '$100000000', '9223372036854775807',
    '$FFFFFFFFFFFFFFFF', '&17', '%101', '-%11', '99999999999', '-99999999999');

  BoolTexts: array[0..45] of AnsiString = ('True', 'true', 'TRUE', 'yes', 'YES', 'ja', 'Ja', 'JA', '+', 'J', 'j',
    'Y', 'y', 'False', 'false', 'no', 'No', 'nein', 'NEIN', '-', 'N', 'n', '0', '1', '-1', '12', '0,0',
    '0,5', '-0,0001', '1,', ',5', '1,5e2', '0e3', ' 1', '1 ', ' 0 ', '', ' ja', 'ja ', 'jaa', 'ye',
    'nee', 'T', 'F', '1,5,', '--1');

  Words: array[0..15] of AnsiString = ('', 'a', 'A', 'ab', 'AB', 'abc', 'ABD', 'abcd', '_', '[', '`', '{',
    'Z', 'z', 'Zz', 'a b');

  Pads: array[0..8] of AnsiString = ('', ' ', #0, #1#9, #10#13, #31, #127, '  '#9' ', #$C2#$A0);
  Cores: array[0..4] of AnsiString = ('', 'x', 'a b', #1'x'#1, #$C3#$A9't'#$C3#$A9);

  Quoted: array[0..21] of AnsiString = ('''abc''', 'abc', '''ab''''c''', '''abc', 'abc''', '''', '''''',
    '''a''b', '', '''a''''''', '"abc"', '''ab''''', '''''x', '''''''''', ' ''a''', '''a'' ',
    '"a""b"', '"ab', 'a"b"', '''"''', '"''"', '''''''');

  Hexes: array[0..9] of Int64 = (0, 1, 255, 4096, 74565, -1, -255, 2147483647, -2147483648,
    9223372036854775807);

function B(x: Boolean): AnsiString;
begin
  if x then Result := '1' else Result := '0';
end;

function IsHex(const s: AnsiString): Boolean;
begin
  Result := (Pos('$', s) > 0) or (Pos('x', s) > 0) or (Pos('X', s) > 0);
end;

{ The number of hexadecimal digits after the prefix. }
function HexDigitCount(const s: AnsiString): Integer;
var
  i: Integer;
begin
  i := Length(s);
  while (i > 0) and not (s[i] in ['$', 'x', 'X']) do
    Dec(i);
  Result := 0;
  for i := i + 1 to Length(s) do
    if s[i] in ['0'..'9', 'a'..'f', 'A'..'F'] then
      Inc(Result);
end;

procedure EmitInt(const s: AnsiString; checkInt32: Boolean);
var
  ok64, ok32: Boolean;
  v64: Int64;
  v32: Integer;
begin
  v64 := 0;
  ok64 := TryStrToInt64(s, v64);
  if not ok64 then v64 := 0;
  Emit(['int64', s, B(ok64), IntToStr(v64), IntToStr(StrToInt64Def(s, -77))]);
  { Free Pascal reads an Integer through Int64 and keeps the low 32 bits. For
    hexadecimal texts of up to 8 digits that is the two's complement
    reading; longer ones, and decimal texts outside the Integer range, are
    left to ExtraInts. }
  if checkInt32 and ok64 then
    if IsHex(s) then
    begin
      if HexDigitCount(s) > 8 then Exit;
    end
    else if (v64 > High(Integer)) or (v64 < Low(Integer)) then
      Exit;
  v32 := 0;
  ok32 := TryStrToInt(s, v32);
  if not ok32 then v32 := 0;
  Emit(['int', s, B(ok32), IntToStr(v32), IntToStr(StrToIntDef(s, -77))]);
end;

var
  i, j, k: Integer;
  s: AnsiString;
  bv, ok: Boolean;
begin
  SetNlBE;

  for i := Low(Prefixes) to High(Prefixes) do
    for j := Low(Bodies) to High(Bodies) do
      for k := Low(Suffixes) to High(Suffixes) do
        EmitInt(Prefixes[i] + Bodies[j] + Suffixes[k], True);
  for i := Low(ExtraInts) to High(ExtraInts) do
    EmitInt(ExtraInts[i], False);

  for i := Low(Hexes) to High(Hexes) do
    for j := 0 to 17 do
    begin
      if (Hexes[i] >= Low(Integer)) and (Hexes[i] <= High(Integer)) then
        Emit(['hex', IntToStr(Hexes[i]), IntToStr(j), IntToHex(Integer(Hexes[i]), j)]);
      Emit(['hex64', IntToStr(Hexes[i]), IntToStr(j), IntToHex(Hexes[i], j)]);
    end;

  SetLength(TrueBoolStrs, 6);
  TrueBoolStrs[0] := 'True';
  TrueBoolStrs[1] := 'yes';
  TrueBoolStrs[2] := 'ja';
  TrueBoolStrs[3] := '+';
  TrueBoolStrs[4] := 'J';
  TrueBoolStrs[5] := 'Y';
  SetLength(FalseBoolStrs, 5);
  FalseBoolStrs[0] := 'False';
  FalseBoolStrs[1] := 'no';
  FalseBoolStrs[2] := 'nein';
  FalseBoolStrs[3] := '-';
  FalseBoolStrs[4] := 'N';
  for i := Low(BoolTexts) to High(BoolTexts) do
  begin
    bv := False;
    ok := TryStrToBool(BoolTexts[i], bv);
    if not ok then bv := False;
    Emit(['bool', BoolTexts[i], B(ok), B(bv), B(StrToBoolDef(BoolTexts[i], True))]);
  end;
  Emit(['booltostr', BoolToStr(True, True), BoolToStr(False, True), BoolToStr(True, False), BoolToStr(False, False)]);

  for i := Low(Words) to High(Words) do
    for j := Low(Words) to High(Words) do
      Emit(['compare', Words[i], Words[j], IntToStr(CompareText(Words[i], Words[j])),
        IntToStr(CompareStr(Words[i], Words[j])), B(SameText(Words[i], Words[j]))]);
  for i := Low(Words) to High(Words) do
    Emit(['case', Words[i] + 'xYz09@[', UpperCase(Words[i] + 'xYz09@['), LowerCase(Words[i] + 'xYz09@[')]);

  for i := Low(Pads) to High(Pads) do
    for j := Low(Cores) to High(Cores) do
      for k := Low(Pads) to High(Pads) do
      begin
        s := Pads[i] + Cores[j] + Pads[k];
        Emit(['trim', s, Trim(s), TrimLeft(s), TrimRight(s)]);
      end;

  for i := Low(Quoted) to High(Quoted) do
    Emit(['quote', Quoted[i], QuotedStr(Quoted[i]), AnsiQuotedStr(Quoted[i], '"'),
      AnsiDequotedStr(Quoted[i], ''''), AnsiDequotedStr(Quoted[i], '"')]);
end.
