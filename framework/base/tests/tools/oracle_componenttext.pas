program oracle_componenttext;

{ The text form of component streams as Free Pascal converts it, for the
  comparison test oracle_Componenttext.cpp.

  Vector "b2t": binary stream (hexadecimal), its text form as
  ObjectBinaryToText writes it (or ERR), and that text converted back by
  ObjectTextToBinary (hexadecimal, or ERR). The streams come from
  WriteComponent on the classes below (values varied over tables) and from
  a small byte builder for forms the writer never makes (lists, idents, nil,
  child flags and positions, every integer width, wide strings).

  Vector "t2b": a hand-written text and its binary (hexadecimal, or ERR).

  Vector "b2torder": collections whose items carry an order value, which
  Free Pascal does not read (it gives ERR); same fields as "b2t".

  Vector "b2t1252": 8-bit strings holding bytes $80-$9F, kept apart because
  the program writes them as the Windows-1252 characters they stand for. }

uses SysUtils, Classes, Math;

{$I oracle_common.inc}

type
  TOraKleur = (okRood, okGroen, okBlauw, okGeel);
  TOraKleuren = set of TOraKleur;

  TOraItem = class(TCollectionItem)
  private
    FNaam: string;
    FNr: Integer;
    FActief: Boolean;
    FKleur: TOraKleur;
  published
    property Naam: string read FNaam write FNaam;
    property Nr: Integer read FNr write FNr default 0;
    property Actief: Boolean read FActief write FActief default False;
    property Kleur: TOraKleur read FKleur write FKleur default okRood;
  end;

  TOraSub = class(TPersistent)
  private
    FBreedte: Integer;
    FTekst: string;
    FKleuren: TOraKleuren;
  published
    property Breedte: Integer read FBreedte write FBreedte default 0;
    property Tekst: string read FTekst write FTekst;
    property Kleuren: TOraKleuren read FKleuren write FKleuren default [];
  end;

  TOraKind = class(TComponent)
  private
    FWaarde: Int64;
    FLabel: string;
  published
    property Waarde: Int64 read FWaarde write FWaarde default 0;
    property Label_: string read FLabel write FLabel;
  end;

  TOraComp = class(TComponent)
  private
    FI: Integer;
    FI64: Int64;
    FD: Double;
    FC: Currency;
    FStr: string;
    FB: Boolean;
    FK: TOraKleur;
    FKs: TOraKleuren;
    FDt: TDateTime;
    FSub: TOraSub;
    FItems: TCollection;
    FLines: TStrings;
    FBin: TMemoryStream;
    procedure ReadBin(S: TStream);
    procedure WriteBin(S: TStream);
    procedure SetLines(Value: TStrings);
  protected
    procedure DefineProperties(Filer: TFiler); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property I: Integer read FI write FI default 0;
    property I64: Int64 read FI64 write FI64 default 0;
    property D: Double read FD write FD;
    property C: Currency read FC write FC;
    property Str: string read FStr write FStr;
    property B: Boolean read FB write FB default False;
    property K: TOraKleur read FK write FK default okRood;
    property Ks: TOraKleuren read FKs write FKs default [];
    property Dt: TDateTime read FDt write FDt;
    property Sub: TOraSub read FSub write FSub;
    property Items: TCollection read FItems write FItems;
    property Lines: TStrings read FLines write SetLines;
  end;

constructor TOraComp.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FSub := TOraSub.Create;
  FItems := TCollection.Create(TOraItem);
  FLines := TStringList.Create;
  FBin := TMemoryStream.Create;
end;

destructor TOraComp.Destroy;
begin
  FSub.Free;
  FItems.Free;
  FLines.Free;
  FBin.Free;
  inherited Destroy;
end;

procedure TOraComp.SetLines(Value: TStrings);
begin
  FLines.Assign(Value);
end;

procedure TOraComp.ReadBin(S: TStream);
begin
  FBin.CopyFrom(S, S.Size - S.Position);
end;

procedure TOraComp.WriteBin(S: TStream);
begin
  FBin.Position := 0;
  S.CopyFrom(FBin, FBin.Size);
end;

procedure TOraComp.DefineProperties(Filer: TFiler);
begin
  inherited DefineProperties(Filer);
  Filer.DefineBinaryProperty('Data', @ReadBin, @WriteBin, FBin.Size > 0);
end;

function Hex(const s: AnsiString): AnsiString;
var
  i: Integer;
begin
  Result := '';
  for i := 1 to Length(s) do
    Result := Result + HexStr(Ord(s[i]), 2);
end;

function BinToText(const bin: AnsiString; out text: AnsiString): Boolean;
var
  inp, outp: TStringStream;
begin
  inp := TStringStream.Create(bin);
  outp := TStringStream.Create('');
  try
    try
      ObjectBinaryToText(inp, outp);
      text := outp.DataString;
      Result := True;
    except
      on Exception do
      begin
        text := 'ERR';
        Result := False;
      end;
    end;
  finally
    inp.Free;
    outp.Free;
  end;
end;

function TextToBin(const text: AnsiString): AnsiString;
var
  inp, outp: TStringStream;
begin
  inp := TStringStream.Create(text);
  outp := TStringStream.Create('');
  try
    try
      ObjectTextToBinary(inp, outp);
      Result := Hex(outp.DataString);
    except
      on Exception do
        Result := 'ERR';
    end;
  finally
    inp.Free;
    outp.Free;
  end;
end;

{ Free Pascal writes a child position or item order right after the name
  ("TKind[2]", "item[3]") but reads it only after a blank. }
function SpacePositions(const text: AnsiString): AnsiString;
var
  i: Integer;
begin
  Result := '';
  for i := 1 to Length(text) do
  begin
    if (text[i] = '[') and (i > 1) and (text[i - 1] in ['A'..'Z', 'a'..'z', '0'..'9', '_']) then
      Result := Result + ' ';
    Result := Result + text[i];
  end;
end;

procedure EmitBin(const kind, bin: AnsiString);
var
  text, rebin, spaced: AnsiString;
begin
  spaced := '0';
  if BinToText(bin, text) then
  begin
    rebin := TextToBin(text);
    if (rebin = 'ERR') and (SpacePositions(text) <> text) then
    begin
      rebin := TextToBin(SpacePositions(text));
      spaced := '1';
    end;
  end
  else
    rebin := 'ERR';
  Emit([kind, Hex(bin), text, rebin, spaced]);
end;

{ Values the tables below draw from. 8-bit strings avoid $80-$9F (see the
  b2t1252 family). }
function LongText(n, seed: Integer): AnsiString;
var
  i: Integer;
begin
  Result := '';
  for i := 0 to n - 1 do
    case (i * 7 + seed) mod 23 of
      0: Result := Result + '''';
      1: Result := Result + #13;
      2: Result := Result + #233;
      3: Result := Result + ' ';
    else
      Result := Result + Chr(Ord('a') + (i + seed) mod 26);
    end;
end;

function StrValue(n: Integer): AnsiString;
const
  Fixed: array[0..13] of AnsiString = ('', 'a', 'It''s', '''', '''''', 'tab'#9'x', #13#10,
    'Caf'#233, #0, 'end'#255, ' spaties ', 'x''y''', #160#161'z', '[a, b]');
  Lengths: array[0..11] of Integer = (63, 64, 65, 66, 100, 127, 128, 129, 200, 255, 256, 300);
begin
  if n mod 2 = 0 then
    Result := Fixed[(n div 2) mod Length(Fixed)]
  else
    Result := LongText(Lengths[(n div 2) mod Length(Lengths)], n);
end;

function FloatValue(n: Integer): Double;
const
  Values: array[0..15] of Double = (0, 1.5, -2.25, 0.1, 1 / 3, 1E300, -1E-300, 4.9406564584124654E-324,
    123456789.123, 1E20, 12.3456, -0.5, 2.5E-5, 45000.75, 1.7976931348623157E308, 100);
begin
  Result := Values[n mod Length(Values)];
end;

function KleurSet(bits: Integer): TOraKleuren;
var
  k: TOraKleur;
begin
  Result := [];
  for k := Low(TOraKleur) to High(TOraKleur) do
    if bits and (1 shl Ord(k)) <> 0 then
      Include(Result, k);
end;

procedure ComponentFamily;
const
  Ints: array[0..11] of Integer = (0, 1, -1, 127, 128, -128, -129, 32767, 32768, -32768, 2147483647, -2147483648);
  Int64s: array[0..7] of Int64 = (0, 5, -5, 300, 70000, 2147483648, -2147483649, 9223372036854775807);
  Currs: array[0..5] of Currency = (0, 1, 12.3456, -0.0001, 922337203685477.5807, 1.5);
var
  n, j: Integer;
  T: TOraComp;
  it: TOraItem;
  kid: TOraKind;
  ms: TStringStream;
begin
  for n := 0 to 479 do
  begin
    T := TOraComp.Create(nil);
    try
      if n mod 5 <> 4 then
        T.Name := 'Obj' + IntToStr(n);
      T.I := Ints[n mod Length(Ints)];
      T.I64 := Int64s[(n div 3) mod Length(Int64s)];
      T.D := FloatValue(n);
      T.C := Currs[(n div 2) mod Length(Currs)];
      T.Str := StrValue(n);
      T.B := n mod 3 = 1;
      T.K := TOraKleur(n mod 4);
      T.Ks := KleurSet(n mod 16);
      T.Dt := FloatValue(n div 4);
      T.Sub.Breedte := Ints[(n div 5) mod Length(Ints)];
      T.Sub.Tekst := StrValue(n div 3);
      T.Sub.Kleuren := KleurSet((n div 3) mod 16);
      for j := 0 to (n mod 7) - 2 do
      begin
        it := TOraItem(T.Items.Add);
        it.Naam := StrValue(n + j);
        it.Nr := Ints[(n + j) mod Length(Ints)];
        it.Actief := (n + j) mod 2 = 0;
        it.Kleur := TOraKleur((n + j) mod 4);
      end;
      for j := 0 to (n mod 5) - 2 do
        T.Lines.Add(StrValue(n * 3 + j));
      for j := 0 to ((n * 13) mod 70) - 1 do
        T.FBin.WriteByte((n + j * 37) and $FF);
      for j := 0 to (n mod 4) - 2 do
      begin
        kid := TOraKind.Create(T);
        kid.Name := 'Kind' + IntToStr(j);
        kid.Waarde := Int64s[(n + j) mod Length(Int64s)];
        kid.Label_ := StrValue(n + 5 * j);
      end;
      ms := TStringStream.Create('');
      try
        ms.WriteComponent(T);
        EmitBin('b2t', ms.DataString);
      finally
        ms.Free;
      end;
    finally
      T.Free;
    end;
  end;
end;

{ A byte builder for streams the writer never makes. }
var
  Buf: AnsiString;

procedure B(v: Byte);
begin
  Buf := Buf + Chr(v);
end;

procedure BInt(v: Int64; size: Integer);
var
  i: Integer;
begin
  for i := 0 to size - 1 do
    B((v shr (8 * i)) and $FF);
end;

procedure BShort(const s: AnsiString);
begin
  B(Length(s));
  Buf := Buf + s;
end;

procedure BHeader(const cls, name: AnsiString);
begin
  Buf := Buf + 'TPF0';
  BShort(cls);
  BShort(name);
end;

procedure BInteger(v: Int64);
begin
  if (v >= -128) and (v <= 127) then
  begin
    B(2);
    BInt(v, 1);
  end
  else if (v >= -32768) and (v <= 32767) then
  begin
    B(3);
    BInt(v, 2);
  end
  else if (v >= -2147483648) and (v <= 2147483647) then
  begin
    B(4);
    BInt(v, 4);
  end
  else
  begin
    B(19);
    BInt(v, 8);
  end;
end;

procedure BWide(const codes: array of Word);
var
  i: Integer;
begin
  B(18);
  BInt(Length(codes), 4);
  for i := Low(codes) to High(codes) do
    BInt(codes[i], 2);
end;

procedure BValue(kind, n: Integer);
var
  j: Integer;
begin
  case kind of
    0: BInteger(n * 7919 - 500);
    1: begin
         B(19);
         BInt(n - 3, 8);
       end;
    2: begin
         B(7);
         BShort('ident' + IntToStr(n));
       end;
    3: B(13);
    4: B(8 + n mod 2);
    5: begin
         B(12);
         BInt(Length(StrValue(n)), 4);
         Buf := Buf + StrValue(n);
       end;
    6: BWide([65, 233, 8364, 39, 13, 55357, 56832, n mod 300]);
    7: begin
         B(11);
         for j := 0 to n mod 4 do
           BShort('el' + IntToStr(j));
         B(0);
       end;
    8: begin
         B(10);
         BInt(n mod 40, 4);
         for j := 0 to n mod 40 - 1 do
           B(j * n);
       end;
    9: begin
         B(6);
         BShort(StrValue(n * 2));
       end;
    10: BWide([]);
  end;
end;

procedure BList(depth, n: Integer);
var
  j: Integer;
begin
  B(1);
  for j := 0 to n mod 4 - 1 do
    if (depth < 3) and ((n + j) mod 3 = 0) then
      BList(depth + 1, n + j + 1)
    else
      BValue((n + j) mod 11, n + j);
  B(0);
end;

procedure RawFamily;
var
  n, j, flags: Integer;
begin
  { every value kind as a property, alone and in lists }
  for n := 0 to 219 do
  begin
    Buf := '';
    BHeader('TRaw', 'R' + IntToStr(n));
    BShort('Waarde');
    BValue(n mod 11, n div 11);
    BShort('Lijst');
    BList(0, n);
    BShort('Pad.Naar.Eigenschap');
    BValue((n + 5) mod 11, n);
    B(0);
    B(0);
    EmitBin('b2t', Buf);
  end;
  { child components with filer flags and positions, nested }
  for n := 0 to 63 do
  begin
    Buf := '';
    flags := n mod 8;
    Buf := Buf + 'TPF0';
    if n mod 3 = 0 then
    begin
      B($F0 or (flags and 5));
    end;
    BShort('TOuder');
    BShort(Copy('Ouder', 1, n mod 6));
    BShort('Nr');
    BInteger(n);
    B(0);
    for j := 0 to n mod 3 do
    begin
      if flags <> 0 then
      begin
        B($F0 or flags);
        if flags and 2 <> 0 then
          BInteger(j * 100 + n);
      end;
      BShort('TKind' + IntToStr(j));
      if (n + j) mod 4 <> 0 then
        BShort('Kind' + IntToStr(j))
      else
        BShort('');
      BShort('Tekst');
      BValue(9, n + j);
      B(0);
      if n mod 5 = 0 then
      begin
        BShort('TKleinkind');
        BShort('Klein');
        B(0);
        B(0);
      end;
      B(0);
    end;
    B(0);
    EmitBin('b2t', Buf);
  end;
  { collections as built by hand: with and without item order values }
  for n := 0 to 23 do
  begin
    Buf := '';
    BHeader('TColl', 'C');
    BShort('Items');
    B(14);
    for j := 0 to n mod 4 - 1 do
    begin
      if n >= 12 then
        BInteger(j * 3 + n);
      B(1);
      BShort('Naam');
      BValue(9, n + j);
      BShort('Sub.Lijst');
      BList(1, n + j);
      B(0);
    end;
    B(0);
    B(0);
    B(0);
    if n >= 12 then
      EmitBin('b2torder', Buf)
    else
      EmitBin('b2t', Buf);
  end;
end;

{ 80-bit floats of every kind: random bits over the whole exponent range,
  denormals, infinities and NaNs. }
procedure FloatFamily;
var
  n, j: Integer;
begin
  RandSeed := 20240611;
  for n := 0 to 299 do
  begin
    Buf := '';
    BHeader('TF', 'F');
    BShort('E');
    B(5);
    for j := 0 to 7 do
      B(Random(256));
    case n mod 6 of
      0: BInt($3FFF + Random(130) - 65, 2);
      1: BInt(Random($8000), 2);
      2: BInt($8000 + $3FFF + Random(20000) - 10000, 2);
      3: BInt(0, 2);
      4: BInt($7FFF + (n mod 2) * $8000, 2);
      5: BInt($4000 + Random(100), 2);
    end;
    if n mod 6 <> 3 then
      Buf[Length(Buf) - 2] := Chr(Ord(Buf[Length(Buf) - 2]) or $80);
    if n mod 12 = 4 then
      Buf := Copy(Buf, 1, Length(Buf) - 10) + #0#0#0#0#0#0#0#$80 + Copy(Buf, Length(Buf) - 1, 2);
    if n mod 36 = 11 then
      Buf[Length(Buf) - 2] := Chr(Ord(Buf[Length(Buf) - 2]) and $7F);
    B(0);
    B(0);
    EmitBin('b2t', Buf);
  end;
end;

procedure Cp1252Family;
const
  Texts: array[0..3] of AnsiString = (#$80, 'x'#$93'y'#$94, #$81#$8D#$8F#$90#$9D, 'a'#$85#$9F'b');
var
  n: Integer;
begin
  for n := 0 to High(Texts) do
  begin
    Buf := '';
    BHeader('TX', 'X');
    BShort('S');
    B(6);
    BShort(Texts[n]);
    B(0);
    B(0);
    EmitBin('b2t1252', Buf);
  end;
end;

procedure T2B(const text: AnsiString);
begin
  Emit(['t2b', text, TextToBin(text)]);
end;

procedure TextFamily;
const
  Values: array[0..47] of AnsiString = (
    '0', '-0', '7', '-7', '127', '128', '-128', '-129', '255', '32767', '32768', '-32768', '-32769',
    '2147483647', '2147483648', '-2147483648', '-2147483649', '9223372036854775807',
    '-9223372036854775808', '18446744073709551615', '$ff', '$7FFFFFFF', '$FFFFFFFFFFFFFFFF', '007',
    '1.5', '-1.5', '1.', '1e5', '1E-5', '1.5e+3', '-0.0', '0.1', '3.14158999999999999993E+0000',
    ' 1.50000000000000000000E+0000', '1.18973149535723176502E+4932', '5E-4951',
    '123456789012345678901234567890', '0.000000000000000000000000000001',
    'True', 'false', 'TRUE', 'nil', 'Nil', 'abc', 'abc.def', '_x1', 'Null', 'okGroen');
  Strings: array[0..23] of AnsiString = (
    '''''', '''a''', '''It''''s''', '#65', '#65#66''c''', '''a'' + ''b''', '''a''+#66', '''a''#13',
    '#0', '#127', '#128', '#233', '#255', '#256', '#8364', '''x''#233''y''', '#13#10', '''abc'' + #13 + ''d''',
    '''a''' + #10 + '    + ''b''', '''lang'' +' + #10 + '  ''er'' +' + #10 + '  ''nog''',
    '''caf'#$C3#$A9'''', '''' + #$E2#$82#$AC + '''', '#55357#56832', '''''''''''''');
  Others: array[0..19] of AnsiString = (
    '[]', '[ ]', '[a]', '[a, b, c]', '[a,b]', '()', '(  )', '(1 2 3)', '(' + #10 + '  ''a''' + #10 + '  ''b'')',
    '((1) (2 (3)))', '(nil abc True 1.5 ''s'' [x] {00})', '{}', '{ 0a  bC }', '{' + #10 + '  0102' + #10 + '  0304' + #10 + '}',
    '<>', '<item end>', '<item x = 1 end item end>', '<' + #10 + 'item' + #10 + '  Naam = ''a''' + #10 + '  Sub.Lijst = (1)' + #10 + 'end>',
    '<item a = <item b = 2 end> end>', '(<item end> <>)');
  Bad: array[0..27] of AnsiString = (
    '+5', '- 5', '1.5e', '1.5 + 2', '''a'' +', '''abc', '''ab' + #10 + 'c''', '1.5.3', '{0A0}', '{0G}',
    '[a b]', '[a,', '[1]', '(1 2', '<item', '<x end>', '<item x = 1>', '''x'' #13', '#', '#x',
    '{', '(', 'end', '= 5', '$', '$g', '#1114111', '5 6');
var
  n: Integer;
begin
  for n := 0 to High(Values) do
    T2B('object X: TX' + #10 + '  A = ' + Values[n] + #10 + 'end' + #10);
  for n := 0 to High(Strings) do
    T2B('object X: TX' + #10 + '  A = ' + Strings[n] + #10 + 'end' + #10);
  for n := 0 to High(Others) do
    T2B('object X: TX' + #10 + '  A = ' + Others[n] + #10 + 'end' + #10);
  for n := 0 to High(Bad) do
    T2B('object X: TX' + #10 + '  A = ' + Bad[n] + #10 + 'end' + #10);
  { the object lines themselves }
  T2B('object TX' + #10 + 'end');
  T2B('object X: TX end');
  T2B('OBJECT X : TX' + #10 + 'END');
  T2B('object X: TX' + #10 + '  a.b.c = 1' + #10 + '  object Y: TY' + #10 + '    Z = 2' + #10 + '  end' + #10 + '  object TZ' + #10 + '  end' + #10 + 'end');
  T2B('inherited X: TX' + #10 + '  inline Y: TY' + #10 + '  end' + #10 + 'end');
  T2B('inherited X: TX [3]' + #10 + '  object Y: TY [0]' + #10 + '  end' + #10 + '  inherited Z: TZ [70000]' + #10 + '  end' + #10 + 'end');
  T2B('inline X: TX' + #10 + 'end');
  T2B('  object   X:TX' + #13#10 + '    A=1' + #13#10 + '  end' + #13#10);
  T2B(#9'object X: TX'#9'A = 1'#9'end');
  T2B('object X: TX' + #10 + '  A = 1' + #10 + 'end' + #10 + 'garbage');
  T2B('');
  T2B('object');
  T2B('object X');
  T2B('object X:');
  T2B('object X: TX');
  T2B('object X: TX' + #10 + '  A =');
  T2B('object X: TX' + #10 + '  A 1' + #10 + 'end');
  T2B('object X: TX' + #10 + '  1 = 1' + #10 + 'end');
  T2B('thing X: TX' + #10 + 'end');
  T2B('object X: TX [a]' + #10 + 'end');
  T2B('object X: TX [1' + #10 + 'end');
  T2B('object X: TX' + #10 + '  object Y: TY' + #10 + 'end');
end;

begin
  SetNlBE;
  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow, exPrecision]);
  ComponentFamily;
  RawFamily;
  FloatFamily;
  Cp1252Family;
  TextFamily;
end.
