program oracle_inifiles;

{ Vectors "inifiles": string lists (delimited text, lines, name=value pairs,
  sorting with duplicates) and in-memory ini files (parsing, reads, writes,
  written text). Inputs come from small pools of parts: every pair of parts
  where that is cheap, and sequences drawn by a fixed pseudo-random generator
  otherwise, so that the file is the same on every run.

  Lists travel as one field per item after a count; ini texts and the text an
  ini file writes are single fields (line breaks escaped). }

uses SysUtils, Classes, IniFiles;

{$I oracle_common.inc}

type
  TStrArr = array of AnsiString;

var
  Seed: LongWord = 20240305;

function Rnd(n: Integer): Integer;
begin
  Seed := Seed * 1103515245 + 12345;
  Result := (Seed shr 8) mod LongWord(n);
end;

procedure Push(var a: TStrArr; const s: AnsiString);
begin
  SetLength(a, Length(a) + 1);
  a[High(a)] := s;
end;

procedure PushList(var a: TStrArr; L: TStrings);
var
  i: Integer;
begin
  Push(a, IntToStr(L.Count));
  for i := 0 to L.Count - 1 do
    Push(a, L[i]);
end;

function BoolText(b: Boolean): AnsiString;
begin
  if b then Result := '1' else Result := '0';
end;

function NewList: TStringList;
begin
  Result := TStringList.Create;
  Result.LineBreak := #13#10;
end;

{ Free Pascal splits text only at its LineBreak once that is set; with the
  platform's default it splits at CR LF, LF and CR, as the C++ side does. }
procedure SetLines(L: TStringList; const s: AnsiString);
begin
  L.LineBreak := sLineBreak;
  L.Text := s;
  L.LineBreak := #13#10;
end;

{ --- string lists ------------------------------------------------------- }

const
  Items: array[0..15] of AnsiString = ('a', '', 'a b', 'x,y', 'q"t', '"', 'a;b', '''s''',
    ' lead', 'trail ', 'tab'#9'x', 'n=v', 'é', 'k==', '""', ',');

procedure ListGet;
var
  L: TStringList;
  n, i, j, r: Integer;
  v: TStrArr;
begin
  { every single item and pair of items, then longer random lists }
  for r := 0 to 499 do
  begin
    L := NewList;
    if r < Length(Items) then
      L.Add(Items[r])
    else if r < Length(Items) + Length(Items) * Length(Items) then
    begin
      i := r - Length(Items);
      L.Add(Items[i div Length(Items)]);
      L.Add(Items[i mod Length(Items)]);
    end
    else
    begin
      n := Rnd(5);
      for j := 1 to n do
        L.Add(Items[Rnd(Length(Items))]);
    end;
    v := nil;
    Push(v, 'sl.get');
    PushList(v, L);
    Push(v, L.CommaText);
    L.Delimiter := ';';
    L.QuoteChar := '''';
    Push(v, L.DelimitedText);
    L.Delimiter := '|';
    L.QuoteChar := '"';
    Push(v, L.DelimitedText);
    Push(v, L.Text);
    Emit(v);
    L.Free;
  end;
end;

const
  DelimParts: array[0..13] of AnsiString = ('a', ',', ' ', '"', 'b c', ';', '""', '''', #9,
    'x"y', '"p,q"', '  ', '''r;s''', '=');

procedure ListSet;
var
  L: TStringList;
  r, n, j, mode: Integer;
  s: AnsiString;
  v: TStrArr;
begin
  for r := 0 to 799 do
  begin
    s := '';
    if r < Length(DelimParts) * Length(DelimParts) then
      s := DelimParts[r div Length(DelimParts)] + DelimParts[r mod Length(DelimParts)]
    else
    begin
      n := 1 + Rnd(6);
      for j := 1 to n do
        s := s + DelimParts[Rnd(Length(DelimParts))];
    end;
    for mode := 0 to 3 do
    begin
      L := NewList;
      v := nil;
      Push(v, 'sl.set');
      Push(v, s);
      Push(v, IntToStr(mode));
      case mode of
        0: L.CommaText := s;
        1: begin L.StrictDelimiter := True; L.DelimitedText := s; end;
        2: begin L.Delimiter := ';'; L.QuoteChar := ''''; L.DelimitedText := s; end;
        3: begin L.Delimiter := ';'; L.QuoteChar := ''''; L.StrictDelimiter := True; L.DelimitedText := s; end;
      end;
      PushList(v, L);
      Emit(v);
      L.Free;
    end;
  end;
end;

{ The old values of a synchronisation queue row ("name=value" pairs joined
  with "|") become a string list by quoting every pair and reading the
  result as comma text; values may hold commas, quotes and blanks. }
const
  OldValueTexts: array[0..7] of AnsiString = ('A=1|B=2020-02-30|C=x',
    'LL_NAAM=Van Dam, Jr.|LL_VOORNAAM=Piet', 'LL_NAAM=O''Brien|LL_ROEPNAAM=Sean "Shay"',
    'LL_STRAAT=Lange "Kerk"straat 5, bus 2', 'A=|B= ', 'ID=12', 'X=a,b,c|Y=""', 'LL_NAAM=  Peeters  ');

procedure OldValues;
var
  L: TStringList;
  i: Integer;
  s: AnsiString;
  v: TStrArr;
begin
  for i := 0 to High(OldValueTexts) do
  begin
    s := '"' + StringReplace(OldValueTexts[i], '|', '","', [rfReplaceAll]) + '"';
    L := NewList;
    L.CommaText := s;
    v := nil;
    Push(v, 'sl.set');
    Push(v, s);
    Push(v, '0');
    PushList(v, L);
    Emit(v);
    L.Free;
  end;
end;

const
  TextParts: array[0..7] of AnsiString = ('a', #13#10, #10, #13, '', ' b ', #13#13#10, #10#13);

procedure ListText;
var
  L: TStringList;
  r, j: Integer;
  s: AnsiString;
  v: TStrArr;
begin
  for r := 0 to 511 do
  begin
    s := '';
    for j := 0 to 2 do
      s := s + TextParts[(r shr (3 * j)) and 7];
    L := NewList;
    SetLines(L, s);
    v := nil;
    Push(v, 'sl.text');
    Push(v, s);
    PushList(v, L);
    Push(v, L.Text);
    Emit(v);
    L.Free;
  end;
end;

const
  PairItems: array[0..9] of AnsiString = ('k=1', 'K=2', 'k', '=v', 'n = x', 'k==', 'a=b=c', '',
    'x=', 'n=y');
  PairNames: array[0..6] of AnsiString = ('k', 'K', 'n', 'n ', '', 'a', 'x');

procedure ListPairs;
var
  L: TStringList;
  r, j, n: Integer;
  v: TStrArr;
begin
  for r := 0 to 299 do
  begin
    L := NewList;
    n := 1 + Rnd(4);
    for j := 1 to n do
      L.Add(PairItems[Rnd(Length(PairItems))]);
    v := nil;
    Push(v, 'sl.pairs');
    PushList(v, L);
    for j := 0 to L.Count - 1 do
      Push(v, L.Names[j]);
    for j := 0 to High(PairNames) do
    begin
      Push(v, IntToStr(L.IndexOfName(PairNames[j])));
      Push(v, L.Values[PairNames[j]]);
    end;
    Emit(v);
    { setting a non-empty value: replace the first line of the name or add }
    j := Rnd(Length(PairNames));
    v := nil;
    Push(v, 'sl.setvalue');
    PushList(v, L);
    Push(v, PairNames[j]);
    Push(v, 'w' + IntToStr(r));
    L.Values[PairNames[j]] := 'w' + IntToStr(r);
    PushList(v, L);
    Emit(v);
    L.Free;
  end;
end;

const
  SortPool: array[0..9] of AnsiString = ('a', 'A', 'b', 'B', 'ab', 'Ab', 'aB', '10', '9', 'ba');

procedure ListSorted;
var
  L: TStringList;
  r, j, n, dup, idx: Integer;
  s, res: AnsiString;
  v: TStrArr;
begin
  for r := 0 to 599 do
  begin
    dup := r mod 3;
    L := NewList;
    v := nil;
    Push(v, 'sl.sorted');
    Push(v, IntToStr(dup));
    n := 1 + Rnd(8);
    Push(v, IntToStr(n));
    for j := 1 to n do
    begin
      s := SortPool[Rnd(Length(SortPool))];
      Push(v, s);
    end;
    { the adds, each with the index it returned or "E" for the error }
    L.Sorted := True;
    case dup of
      0: L.Duplicates := dupIgnore;
      1: L.Duplicates := dupAccept;
      2: L.Duplicates := dupError;
    end;
    for j := 0 to n - 1 do
    begin
      try
        res := IntToStr(L.Add(v[3 + j]));
      except
        on E: EStringListError do res := 'E:' + E.Message;
      end;
      Push(v, res);
    end;
    PushList(v, L);
    for j := 0 to High(SortPool) do
    begin
      if L.Find(SortPool[j], idx) then
        Push(v, 'T' + IntToStr(idx))
      else
        Push(v, 'F' + IntToStr(idx));
      Push(v, IntToStr(L.IndexOf(SortPool[j])));
    end;
    Emit(v);
    L.Free;
  end;
end;

procedure ListSort;
var
  L: TStringList;
  r, j, n: Integer;
  v: TStrArr;
begin
  { unsorted lists sorted in place: equal items (letter case only) show
    the order the sort leaves them in }
  for r := 0 to 399 do
  begin
    L := NewList;
    n := 1 + Rnd(12);
    for j := 1 to n do
      L.AddObject(SortPool[Rnd(Length(SortPool))], TObject(PtrInt(j)));
    v := nil;
    Push(v, 'sl.sort');
    PushList(v, L);
    L.Sort;
    PushList(v, L);
    for j := 0 to L.Count - 1 do
      Push(v, IntToStr(PtrInt(L.Objects[j])));
    Emit(v);
    L.Free;
  end;
end;

{ --- ini files ---------------------------------------------------------- }

const
  Headers: array[0..8] of AnsiString = ('[a]', '[A]', ' [a] ', '[ a ]', '[b]', '[a', '[]',
    '[a] x', '[ä]');
  Lines: array[0..15] of AnsiString = ('k=1', 'K=2', ' k = 3 ', 'k=', 'x=a=b', '=v', 'noeq',
    ';c', '#c', '', 'k =  s p  ', 'n=4', 'ä=ö', '  ; c2', 'k'#9'=t', 'e = ');
  ReadSectionNames: array[0..5] of AnsiString = ('a', 'A', 'b', '', ' a ', 'ä');
  ReadKeys: array[0..7] of AnsiString = ('k', 'K', 'x', 'n', '', ' k ', 'noeq', 'ä');

function IniFromText(const s: AnsiString): TMemIniFile;
var
  L: TStringList;
begin
  L := NewList;
  SetLines(L, s);
  Result := TMemIniFile.Create('');
  Result.SetStrings(L);
  L.Free;
end;

function IniText(M: TMemIniFile): AnsiString;
var
  L: TStringList;
begin
  L := NewList;
  M.GetStrings(L);
  Result := L.Text;
  L.Free;
end;

function RandomIniText: AnsiString;
var
  n, j: Integer;
  br: AnsiString;
begin
  if Rnd(2) = 0 then br := #10 else br := #13#10;
  Result := '';
  n := 1 + Rnd(8);
  for j := 1 to n do
    if Rnd(4) = 0 then
      Result := Result + Headers[Rnd(Length(Headers))] + br
    else
      Result := Result + Lines[Rnd(Length(Lines))] + br;
end;

procedure IniReads(const s: AnsiString);
var
  M: TMemIniFile;
  L: TStringList;
  i, j: Integer;
  v: TStrArr;
begin
  M := IniFromText(s);
  L := NewList;
  v := nil;
  Push(v, 'ini.parse');
  Push(v, s);
  Push(v, IniText(M));
  M.ReadSections(L);
  PushList(v, L);
  for i := 0 to High(ReadSectionNames) do
  begin
    M.ReadSection(ReadSectionNames[i], L);
    PushList(v, L);
    M.ReadSectionValues(ReadSectionNames[i], L);
    PushList(v, L);
    Push(v, BoolText(M.SectionExists(ReadSectionNames[i])));
  end;
  Emit(v);
  for i := 0 to High(ReadSectionNames) do
  begin
    v := nil;
    Push(v, 'ini.read');
    Push(v, s);
    Push(v, ReadSectionNames[i]);
    for j := 0 to High(ReadKeys) do
      Push(v, M.ReadString(ReadSectionNames[i], ReadKeys[j], '<def>'));
    Emit(v);
  end;
  L.Free;
  M.Free;
end;

const
  OpSections: array[0..4] of AnsiString = ('a', 'A', 'b', 'new', 'ä');
  OpKeys: array[0..4] of AnsiString = ('k', 'K', 'n', 'z', 'ä');
  OpValues: array[0..6] of AnsiString = ('v', '', ' s p ', 'x=y', ';c', 'ö', '[q]');

procedure IniOps(const s: AnsiString);
var
  M, M2: TMemIniFile;
  n, j, op: Integer;
  script, sec, key, val: AnsiString;
  v: TStrArr;
begin
  { one script of writes, key deletions and section erasures; the result is
    the text written and that text read back and written again }
  M := IniFromText(s);
  v := nil;
  Push(v, 'ini.ops');
  Push(v, s);
  script := '';
  n := 1 + Rnd(5);
  for j := 1 to n do
  begin
    op := Rnd(6);
    sec := OpSections[Rnd(Length(OpSections))];
    key := OpKeys[Rnd(Length(OpKeys))];
    val := OpValues[Rnd(Length(OpValues))];
    case op of
      0..3:
        begin
          M.WriteString(sec, key, val);
          script := script + 'W' + #1 + sec + #1 + key + #1 + val + #2;
        end;
      4:
        begin
          M.DeleteKey(sec, key);
          script := script + 'D' + #1 + sec + #1 + key + #2;
        end;
      5:
        begin
          M.EraseSection(sec);
          script := script + 'E' + #1 + sec + #2;
        end;
    end;
  end;
  Push(v, script);
  Push(v, IniText(M));
  M2 := IniFromText(IniText(M));
  Push(v, IniText(M2));
  for j := 0 to High(OpKeys) do
    Push(v, M.ReadString(OpSections[j], OpKeys[j], '<def>'));
  Emit(v);
  M2.Free;
  M.Free;
end;

procedure IniFiles;
var
  r, h, l: Integer;
  s: AnsiString;
begin
  { every header with every line, with both line breaks }
  for h := 0 to High(Headers) do
    for l := 0 to High(Lines) do
    begin
      s := Headers[h] + #10 + Lines[l] + #10 + 'k=9' + #10;
      IniReads(s);
      IniOps(s);
      s := Lines[l] + #13#10 + Headers[h] + #13#10 + Lines[l] + #13#10;
      IniReads(s);
    end;
  for r := 0 to 499 do
  begin
    s := RandomIniText;
    IniReads(s);
    IniOps(s);
  end;
end;

const
  IntTexts: array[0..21] of AnsiString = ('1', '0', '-5', '+5', ' 7', '7 ', '$1F', '0x1F', '0X1f',
    '-$10', '$', '0x', 'x1F', '2147483647', '2147483648', '-2147483648', '9223372036854775807',
    '9223372036854775808', '$FFFFFFFF', '1.5', 'abc', '');

procedure IniTyped;
var
  M: TMemIniFile;
  i: Integer;
  v: TStrArr;
begin
  M := TMemIniFile.Create('');
  for i := 0 to High(IntTexts) do
  begin
    M.WriteString('t', 'k', IntTexts[i]);
    v := nil;
    Push(v, 'ini.int');
    Push(v, IntTexts[i]);
    Push(v, IntToStr(M.ReadInteger('t', 'k', -99)));
    Push(v, IntToStr(M.ReadInt64('t', 'k', -99)));
    Push(v, BoolText(M.ReadBool('t', 'k', False)));
    Push(v, BoolText(M.ReadBool('t', 'k', True)));
    Emit(v);
  end;
  M.Free;
end;

const
  FloatValues: array[0..7] of Double = (0, 1.5, -2.25, 1234567.125, 1e20, 0.1, -1e-7, 100);
  FloatTexts: array[0..9] of AnsiString = ('1,5', '1.5', ' 2,5', '-3', '1,5e3', '1.000,5', 'x', '',
    '1e300', '2,5 ');
  DateTexts: array[0..9] of AnsiString = ('05/03/2024', '5/3/2024', '05/03/24', '2024-03-05', '31/02/2024',
    '05/03/2024 13:04:05', '13:04', '13:04:05', 'x', '');

procedure IniFloatsAndDates;
var
  M: TMemIniFile;
  i: Integer;
  v: TStrArr;
  d: TDateTime;
begin
  { numbers and dates are written and read in the (Flemish) format
    settings; values are emitted as texts with a decimal point }
  M := TMemIniFile.Create('');
  for i := 0 to High(FloatValues) do
  begin
    M.WriteFloat('t', 'k', FloatValues[i]);
    v := nil;
    Push(v, 'ini.wfloat');
    Push(v, FloatToStr(FloatValues[i], DefaultFormatSettings));
    Push(v, M.ReadString('t', 'k', ''));
    Emit(v);
  end;
  for i := 0 to High(FloatTexts) do
  begin
    M.WriteString('t', 'k', FloatTexts[i]);
    v := nil;
    Push(v, 'ini.rfloat');
    Push(v, FloatTexts[i]);
    Push(v, FloatToStr(M.ReadFloat('t', 'k', -1.25)));
    Emit(v);
  end;
  for i := 0 to 39 do
  begin
    d := EncodeDate(1990 + i, 1 + i mod 12, 1 + (i * 7) mod 28) + (i * 3613 mod 86400) / 86400;
    M.WriteDate('t', 'd', d);
    M.WriteTime('t', 't', d);
    M.WriteDateTime('t', 'dt', d);
    v := nil;
    Push(v, 'ini.wdate');
    Push(v, IntToStr(i));
    Push(v, M.ReadString('t', 'd', ''));
    Push(v, M.ReadString('t', 't', ''));
    Push(v, M.ReadString('t', 'dt', ''));
    Emit(v);
  end;
  for i := 0 to High(DateTexts) do
  begin
    M.WriteString('t', 'k', DateTexts[i]);
    v := nil;
    Push(v, 'ini.rdate');
    Push(v, DateTexts[i]);
    Push(v, FloatToStr(M.ReadDate('t', 'k', -1)));
    Push(v, FloatToStr(M.ReadTime('t', 'k', -1)));
    Push(v, FloatToStr(M.ReadDateTime('t', 'k', -1)));
    Emit(v);
  end;
  M.Free;
end;

begin
  SetNlBE;
  ListGet;
  ListSet;
  OldValues;
  ListText;
  ListPairs;
  ListSorted;
  ListSort;
  IniFiles;
  IniTyped;
  IniFloatsAndDates;
end.
