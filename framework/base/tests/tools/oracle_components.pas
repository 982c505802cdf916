program oracle_components;

{ Binary component streams as Free Pascal's TWriter writes them, for the
  comparison test oracle_Components.cpp, which declares the same classes.

  Vector "root": the values of one TOraRoot (with its nested objects,
  collection items and child components) and the stream's bytes in
  hexadecimal. Texts travel as hexadecimal bytes too: the 8-bit texts as
  Windows-1252, the wide text as UTF-8; floats as the hexadecimal bits of
  their Double (Single for Enkel), currencies as their raw integer.

  Where Free Pascal's own choices differ from the platform the program must
  match, the classes below make it write the platform's form:
  - a Currency property equal to 0 is left out (stored function), as the
    platform treats every float property;
  - the wide text is a defined property written as vaUTF8String: Free Pascal
    writes its UnicodeString properties with its own vaUString code, which
    the platform uses for vaDouble. }

uses SysUtils, Classes;

{$I oracle_common.inc}

type
  TOraKleur = (okRood, okGroen, okBlauw, okGeel);
  TOraKleuren = set of TOraKleur;
  TOraStijl = (osBold, osItalic, osUnderline, osStrikeOut);
  TOraStijlen = set of TOraStijl;

  TOraFont = class(TPersistent)
  private
    FName: string;
    FSize: ShortInt;
    FColor: Integer;
    FStyle: TOraStijlen;
  published
    property Name: string read FName write FName;
    property Size: ShortInt read FSize write FSize;
    property Color: Integer read FColor write FColor;
    property Style: TOraStijlen read FStyle write FStyle;
  end;

  TOraOpmaak = class(TPersistent)
  private
    FBreedte: Integer;
    FZichtbaar: Boolean;
    FFont: TOraFont;
    FLogo: RawByteString;
    procedure ReadLogo(S: TStream);
    procedure WriteLogo(S: TStream);
    procedure SetFont(Value: TOraFont);
  protected
    procedure DefineProperties(Filer: TFiler); override;
  public
    constructor Create;
    destructor Destroy; override;
  published
    property Breedte: Integer read FBreedte write FBreedte default 100;
    property Zichtbaar: Boolean read FZichtbaar write FZichtbaar default True;
    property Font: TOraFont read FFont write SetFont;
  end;

  TOraItem = class(TCollectionItem)
  private
    FNummer: Integer;
    FNaam: string;
    FKleur: TOraKleur;
    FBedrag: Currency;
    FDatum: TDateTime;
    FActief: Boolean;
    function BedragStored: Boolean;
  published
    property Nummer: Integer read FNummer write FNummer default 0;
    property Naam: string read FNaam write FNaam;
    property Kleur: TOraKleur read FKleur write FKleur default okRood;
    property Bedrag: Currency read FBedrag write FBedrag stored BedragStored;
    property Datum: TDateTime read FDatum write FDatum;
    property Actief: Boolean read FActief write FActief;
  end;

  TOraChild = class(TComponent)
  private
    FX: Integer;
    FTekst: string;
  published
    property X: Integer read FX write FX default 0;
    property Tekst: string read FTekst write FTekst;
  end;

  TOraRoot = class(TComponent)
  private
    FGetal: Integer;
    FGroot: Int64;
    FReeel: Double;
    FEnkel: Single;
    FBedrag: Currency;
    FTekst: string;
    FVlag: Boolean;
    FVlagDef: Boolean;
    FKleur: TOraKleur;
    FKleuren: TOraKleuren;
    FKleurenDef: TOraKleuren;
    FDatum: TDateTime;
    FOpmaak: TOraOpmaak;
    FItems: TCollection;
    FUni: RawByteString;
    FData: RawByteString;
    function BedragStored: Boolean;
    procedure ReadUni(R: TReader);
    procedure WriteUni(W: TWriter);
    procedure ReadData(S: TStream);
    procedure WriteData(S: TStream);
    procedure SetOpmaak(Value: TOraOpmaak);
    procedure SetItems(Value: TCollection);
  protected
    procedure DefineProperties(Filer: TFiler); override;
    procedure GetChildren(Proc: TGetChildProc; Root: TComponent); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Getal: Integer read FGetal write FGetal;
    property Groot: Int64 read FGroot write FGroot;
    property Reeel: Double read FReeel write FReeel;
    property Enkel: Single read FEnkel write FEnkel;
    property Bedrag: Currency read FBedrag write FBedrag stored BedragStored;
    property Tekst: string read FTekst write FTekst;
    property Vlag: Boolean read FVlag write FVlag;
    property VlagDef: Boolean read FVlagDef write FVlagDef default True;
    property Kleur: TOraKleur read FKleur write FKleur;
    property Kleuren: TOraKleuren read FKleuren write FKleuren;
    property KleurenDef: TOraKleuren read FKleurenDef write FKleurenDef default [okRood];
    property Datum: TDateTime read FDatum write FDatum;
    property Opmaak: TOraOpmaak read FOpmaak write SetOpmaak;
    property Items: TCollection read FItems write SetItems;
  end;

procedure StreamToBytes(S: TStream; var Bytes: RawByteString);
begin
  SetLength(Bytes, S.Size);
  if S.Size > 0 then
    S.ReadBuffer(Bytes[1], S.Size);
end;

procedure BytesToStream(const Bytes: RawByteString; S: TStream);
begin
  if Length(Bytes) > 0 then
    S.WriteBuffer(Bytes[1], Length(Bytes));
end;

{ TOraOpmaak }

constructor TOraOpmaak.Create;
begin
  inherited Create;
  FBreedte := 100;
  FZichtbaar := True;
  FFont := TOraFont.Create;
end;

destructor TOraOpmaak.Destroy;
begin
  FFont.Free;
  inherited Destroy;
end;

procedure TOraOpmaak.ReadLogo(S: TStream);
begin
  StreamToBytes(S, FLogo);
end;

procedure TOraOpmaak.WriteLogo(S: TStream);
begin
  BytesToStream(FLogo, S);
end;

procedure TOraOpmaak.DefineProperties(Filer: TFiler);
begin
  inherited DefineProperties(Filer);
  Filer.DefineBinaryProperty('Logo', @ReadLogo, @WriteLogo, FLogo <> '');
end;

procedure TOraOpmaak.SetFont(Value: TOraFont);
begin
  FFont.Assign(Value);
end;

{ TOraItem }

function TOraItem.BedragStored: Boolean;
begin
  Result := FBedrag <> 0;
end;

{ TOraRoot }

constructor TOraRoot.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FVlagDef := True;
  FKleurenDef := [okRood];
  FOpmaak := TOraOpmaak.Create;
  FItems := TCollection.Create(TOraItem);
end;

destructor TOraRoot.Destroy;
begin
  FItems.Free;
  FOpmaak.Free;
  inherited Destroy;
end;

procedure TOraRoot.SetOpmaak(Value: TOraOpmaak);
begin
  FOpmaak.Assign(Value);
end;

procedure TOraRoot.SetItems(Value: TCollection);
begin
  FItems.Assign(Value);
end;

function TOraRoot.BedragStored: Boolean;
begin
  Result := FBedrag <> 0;
end;

procedure TOraRoot.ReadUni(R: TReader);
begin
  FUni := R.ReadString;
end;

procedure TOraRoot.WriteUni(W: TWriter);
var
  vt: Byte;
  len: LongInt;
begin
  vt := 20; { vaUTF8String }
  len := Length(FUni);
  W.Write(vt, 1);
  W.Write(len, 4);
  W.Write(FUni[1], len);
end;

procedure TOraRoot.ReadData(S: TStream);
begin
  StreamToBytes(S, FData);
end;

procedure TOraRoot.WriteData(S: TStream);
begin
  BytesToStream(FData, S);
end;

procedure TOraRoot.DefineProperties(Filer: TFiler);
begin
  inherited DefineProperties(Filer);
  Filer.DefineProperty('Uni', @ReadUni, @WriteUni, FUni <> '');
  Filer.DefineBinaryProperty('Data', @ReadData, @WriteData, FData <> '');
end;

procedure TOraRoot.GetChildren(Proc: TGetChildProc; Root: TComponent);
var
  i: Integer;
begin
  for i := 0 to ComponentCount - 1 do
    Proc(Components[i]);
end;

{ Value grids }

const
  Ints: array[0..17] of LongInt = (0, 1, -1, 127, 128, -128, -129, 255, 256, 32767, 32768,
    -32768, -32769, 65535, 65536, 2147483647, -2147483647 - 1, 1000000);
  Int64s: array[0..11] of Int64 = (0, 5, -5, 300, 2147483647, 2147483648, -2147483647 - 1,
    -2147483649, 5000000000, High(Int64), Low(Int64), -1);
  CurrRaws: array[0..11] of Int64 = (0, 1, -1, 123456, 10000, -99999999, High(Int64),
    Low(Int64), 5000, 12345678901234, 7, -3333);
  Sizes: array[0..5] of ShortInt = (0, 8, -10, 127, -128, 12);
  Colors: array[0..5] of LongInt = (0, 255, $FFFFFF, -16777211, $800000, -1);
  Breedtes: array[0..4] of LongInt = (100, 0, 250, -1, 70000);

var
  Doubles: array[0..13] of Double;
  Singles: array[0..6] of Single;
  Dates: array[0..6] of Double;
  Texts: array[0..13] of RawByteString;
  Unis: array[0..6] of RawByteString;
  Blobs: array[0..4] of RawByteString;

function Hex(const s: RawByteString): AnsiString;
var
  i: Integer;
begin
  Result := '';
  for i := 1 to Length(s) do
    Result := Result + HexStr(Ord(s[i]), 2);
end;

function DoubleBits(d: Double): AnsiString;
begin
  Result := HexStr(PInt64(@d)^, 16);
end;

function SingleBits(s: Single): AnsiString;
begin
  Result := HexStr(PLongInt(@s)^, 8);
end;

function CurrFromRaw(raw: Int64): Currency;
begin
  PInt64(@Result)^ := raw;
end;

function Bool(b: Boolean): AnsiString;
begin
  if b then
    Result := '1'
  else
    Result := '0';
end;

function SetMask(s: TOraKleuren): Integer;
var
  k: TOraKleur;
begin
  Result := 0;
  for k := Low(TOraKleur) to High(TOraKleur) do
    if k in s then
      Result := Result or (1 shl Ord(k));
end;

function MaskSet(m: Integer): TOraKleuren;
var
  k: TOraKleur;
begin
  Result := [];
  for k := Low(TOraKleur) to High(TOraKleur) do
    if (m and (1 shl Ord(k))) <> 0 then
      Include(Result, k);
end;

function StijlSet(m: Integer): TOraStijlen;
var
  k: TOraStijl;
begin
  Result := [];
  for k := Low(TOraStijl) to High(TOraStijl) do
    if (m and (1 shl Ord(k))) <> 0 then
      Include(Result, k);
end;

procedure InitValues;
var
  i: Integer;
  s: RawByteString;
begin
  Doubles[0] := 0; Doubles[1] := 1.5; Doubles[2] := -0.1; Doubles[3] := 1 / 3;
  Doubles[4] := 1e300; Doubles[5] := -1e-300; Doubles[6] := 4.9406564584124654e-324;
  Doubles[7] := 2.2250738585072014e-308; Doubles[8] := 123456.789; Doubles[9] := 1e15;
  Doubles[10] := -2.5; Doubles[11] := 0.1; Doubles[12] := 1.7976931348623157e308;
  Doubles[13] := -7.5e-310;
  Singles[0] := 0; Singles[1] := 1.5; Singles[2] := 0.1; Singles[3] := -3.25e10;
  Singles[4] := 1e-40; Singles[5] := 3.4e38; Singles[6] := -1;
  Dates[0] := 0; Dates[1] := 45000.5; Dates[2] := -1.25; Dates[3] := 2958465.99999;
  Dates[4] := 36526; Dates[5] := 0.75; Dates[6] := -693593;
  Texts[0] := ''; Texts[1] := 'abc'; Texts[2] := #$E9; Texts[3] := #$C7'a va';
  Texts[4] := #$80' 12,50'; Texts[5] := 'x'#$A0'y'#$FF;
  s := '';
  for i := 1 to 255 do
    s := s + Chr(Ord('a') + i mod 26);
  Texts[6] := s;
  Texts[7] := s + 'Z';
  s := '';
  for i := 1 to 1000 do
    s := s + Chr(32 + i mod 200);
  Texts[8] := s;
  Texts[9] := 'tab'#9'nl'#10'cr'#13;
  Texts[10] := 'it''s';
  Texts[11] := 'Zo'#$EB' en na'#$EF'ef';
  Texts[12] := #$8A#$9A#$8E#$9E#$9F;
  Texts[13] := ' ';
  Unis[0] := '';
  Unis[1] := #$C5#$81#$C3#$B3'd'#$C5#$BA;                 { Lodz with Polish letters }
  Unis[2] := #$CE#$95#$CE#$BB#$CE#$BB#$CE#$AC#$CE#$B4#$CE#$B1; { Greek }
  Unis[3] := #$E6#$97#$A5#$E6#$9C#$AC;                     { two CJK characters }
  Unis[4] := 'smile '#$F0#$9F#$98#$80;                     { outside the basic plane }
  Unis[5] := 'a'#$E2#$82#$AC#$C5#$81;                      { euro sign and L with stroke }
  Unis[6] := #$D0#$9F#$D1#$80#$D0#$B8;                     { Cyrillic }
  Blobs[0] := '';
  Blobs[1] := #0;
  Blobs[2] := #1#2#3#255;
  s := '';
  for i := 0 to 299 do
    s := s + Chr(i mod 256);
  Blobs[3] := s;
  Blobs[4] := 'TPF0';
end;

procedure EmitRoot(n: Integer);
var
  root: TOraRoot;
  item: TOraItem;
  child: TOraChild;
  m: TMemoryStream;
  bytes: RawByteString;
  itemsField, childField: AnsiString;
  i, count, k: Integer;
  rootName: string;
begin
  root := TOraRoot.Create(nil);
  try
    if n mod 5 = 0 then
      rootName := ''
    else
      rootName := 'Root' + IntToStr(n);
    root.Name := rootName;
    root.Tag := Ints[(n * 7) mod Length(Ints)] * Ord(n mod 4 = 1);
    root.Getal := Ints[n mod Length(Ints)];
    root.Groot := Int64s[(n * 5 + 1) mod Length(Int64s)];
    root.Reeel := Doubles[(n * 3) mod Length(Doubles)];
    root.Enkel := Singles[(n * 2 + 1) mod Length(Singles)];
    root.Bedrag := CurrFromRaw(CurrRaws[(n * 5) mod Length(CurrRaws)]);
    root.Tekst := Texts[n mod Length(Texts)];
    root.Vlag := (n div 2) mod 2 = 1;
    root.VlagDef := (n div 3) mod 2 = 0;
    root.Kleur := TOraKleur(n mod 4);
    root.Kleuren := MaskSet((n * 3) mod 16);
    root.KleurenDef := MaskSet((n * 5 + 1) mod 16);
    root.Datum := Dates[(n * 4) mod Length(Dates)];
    root.Opmaak.Breedte := Breedtes[n mod Length(Breedtes)];
    root.Opmaak.Zichtbaar := (n div 5) mod 2 = 0;
    root.Opmaak.Font.Name := Texts[(n * 3 + 1) mod Length(Texts)];
    root.Opmaak.Font.Size := Sizes[n mod Length(Sizes)];
    root.Opmaak.Font.Color := Colors[(n div 2) mod Length(Colors)];
    root.Opmaak.Font.Style := StijlSet((n * 7) mod 16);
    root.Opmaak.FLogo := Blobs[(n div 3) mod Length(Blobs)];
    root.FUni := Unis[n mod Length(Unis)];
    root.FData := Blobs[(n * 2) mod Length(Blobs)];

    itemsField := '';
    count := n mod 4;
    for i := 0 to count - 1 do
    begin
      item := root.Items.Add as TOraItem;
      k := n + i * 7;
      item.Nummer := Ints[k mod Length(Ints)];
      item.Naam := Texts[(k * 3) mod Length(Texts)];
      item.Kleur := TOraKleur(k mod 4);
      item.Bedrag := CurrFromRaw(CurrRaws[k mod Length(CurrRaws)]);
      item.Datum := Dates[k mod Length(Dates)];
      item.Actief := k mod 3 = 0;
      if i > 0 then
        itemsField := itemsField + ';';
      itemsField := itemsField + IntToStr(item.Nummer) + ',' + Hex(item.Naam) + ',' +
        IntToStr(Ord(item.Kleur)) + ',' + IntToStr(PInt64(@item.FBedrag)^) + ',' +
        DoubleBits(item.Datum) + ',' + Bool(item.Actief);
    end;

    childField := '';
    count := (n div 4) mod 3;
    for i := 0 to count - 1 do
    begin
      child := TOraChild.Create(root);
      child.Name := 'Kind' + IntToStr(i + 1);
      child.X := Ints[(n + i) mod Length(Ints)];
      child.Tekst := Texts[(n + 2 * i) mod Length(Texts)];
      if i > 0 then
        childField := childField + ';';
      childField := childField + child.Name + ',' + IntToStr(child.X) + ',' + Hex(child.Tekst);
    end;

    m := TMemoryStream.Create;
    try
      m.WriteComponent(root);
      m.Position := 0;
      StreamToBytes(m, bytes);
    finally
      m.Free;
    end;

    Emit(['root', IntToStr(n), rootName, IntToStr(root.Tag), IntToStr(root.Getal),
      IntToStr(root.Groot), DoubleBits(root.Reeel), SingleBits(root.Enkel),
      IntToStr(PInt64(@root.FBedrag)^), Hex(root.Tekst), Bool(root.Vlag), Bool(root.VlagDef),
      IntToStr(Ord(root.Kleur)), IntToStr(SetMask(root.Kleuren)), IntToStr(SetMask(root.KleurenDef)),
      DoubleBits(root.Datum), IntToStr(root.Opmaak.Breedte), Bool(root.Opmaak.Zichtbaar),
      Hex(root.Opmaak.Font.Name), IntToStr(root.Opmaak.Font.Size), IntToStr(root.Opmaak.Font.Color),
      IntToStr((n * 7) mod 16), Hex(root.Opmaak.FLogo), Hex(root.FUni), Hex(root.FData),
      itemsField, childField, Hex(bytes)]);
  finally
    root.Free;
  end;
end;

var
  n: Integer;
begin
  SetNlBE;
  RegisterClasses([TOraRoot, TOraChild]);
  InitValues;
  for n := 0 to 599 do
    EmitRoot(n);
end.
