program oracle_webrap;

{ Style sheets and print recipes of web report cards as Free Pascal's own
  component writer (unit Classes) streams them, for test_WebRapOracle.cpp.
  The classes declare the same published properties, in the same order and
  with the same types, as the program's classes; the values set below are
  set the same way on the C++ side.

  Output: one line per vector, "<name> <stream bytes in hexadecimal>":
    stylesheet_default  a new style sheet
    stylesheet_custom   a style sheet with every part changed
    recipe              a recipe with rows, columns, cells and a style sheet }

{$mode objfpc}{$H+}

uses SysUtils, Classes;

type
  TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut);
  TFontStyles = set of TFontStyle;
  TWebRapStyleDefTypes = (Bloktotaal, Vaktotaal, Vakonderdeel, Punt, Periode, Totaal, Tekort, Opmerking);
  TWebRapVaktype = (vtUnKnown, vtBlokTotaal, vtBlok, vtVak, vtOnderdeel);
  TWebRapKOLOMSJABLOONType = (rksPunt, rksOpmerking, rksAttitude);
  TWebRapPunttype = (ptPunt, ptSom, ptKlasgemiddelde, ptMediaan, ptGroeicijfer, ptDWtotaal, ptEXtotaal);

const
  clWindow = -16777211; { $FF000005 }

type
  TWebRapFontDef = class(TPersistent)
  private
    FName: string;
    FSize: ShortInt;
    FColor: Integer;
    FStyle: TFontStyles;
  published
    property Name: string read FName write FName;
    property Size: ShortInt read FSize write FSize;
    property Color: Integer read FColor write FColor;
    property Style: TFontStyles read FStyle write FStyle;
  end;

  TWebRapStyleDef = class(TCollectionItem)
  private
    FName: string;
    FFontDef: TWebRapFontDef;
    FColor: Integer;
    procedure SetFontDef(Value: TWebRapFontDef);
  public
    constructor Create(ACollection: TCollection); override;
    destructor Destroy; override;
  published
    property Name: string read FName write FName;
    property FontDef: TWebRapFontDef read FFontDef write SetFontDef;
    property Color: Integer read FColor write FColor;
  end;

  TWebRapSSFontTypeStyleSheet = class(TPersistent)
  private
    FStyleDefs: TCollection;
    procedure SetStyleDefs(Value: TCollection);
  public
    constructor Create;
    destructor Destroy; override;
    function Def(Kind: TWebRapStyleDefTypes): TWebRapStyleDef;
  published
    property StyleDefs: TCollection read FStyleDefs write SetStyleDefs;
  end;

  TWebRapCellOpmaak = class(TPersistent)
  private
    FAantalDecimalen: ShortInt;
    FNulNietTonen: Boolean;
    FGeenDecimalenBijGeheelgetal: Boolean;
    FTekortOnder: ShortInt;
    FTekortBerekenenNaAfronding: Boolean;
    FTekortTonenMetOpmaak: Boolean;
    FTekortTonenMetTekst: Boolean;
    FTekortTekstVoor: string;
    FTekortTekstNa: string;
    FMaximumTonen: Boolean;
    FScheidingsteken: string;
  published
    property AantalDecimalen: ShortInt read FAantalDecimalen write FAantalDecimalen;
    property NulNietTonen: Boolean read FNulNietTonen write FNulNietTonen;
    property GeenDecimalenBijGeheelgetal: Boolean read FGeenDecimalenBijGeheelgetal write FGeenDecimalenBijGeheelgetal;
    property TekortOnder: ShortInt read FTekortOnder write FTekortOnder;
    property TekortBerekenenNaAfronding: Boolean read FTekortBerekenenNaAfronding write FTekortBerekenenNaAfronding;
    property TekortTonenMetOpmaak: Boolean read FTekortTonenMetOpmaak write FTekortTonenMetOpmaak;
    property TekortTonenMetTekst: Boolean read FTekortTonenMetTekst write FTekortTonenMetTekst;
    property TekortTekstVoor: string read FTekortTekstVoor write FTekortTekstVoor;
    property TekortTekstNa: string read FTekortTekstNa write FTekortTekstNa;
    property MaximumTonen: Boolean read FMaximumTonen write FMaximumTonen;
    property Scheidingsteken: string read FScheidingsteken write FScheidingsteken;
  end;

  TWebRapSSCellOpmaakStyleSheet = class(TPersistent)
  private
    FCellOpmaak: TWebRapCellOpmaak;
    procedure SetCellOpmaak(Value: TWebRapCellOpmaak);
  public
    constructor Create;
    destructor Destroy; override;
  published
    property CellOpmaak: TWebRapCellOpmaak read FCellOpmaak write SetCellOpmaak;
  end;

  TWebRapSSKolomStyleSheet = class(TPersistent)
  private
    FTotaalOverBlokken, FTotaalFixedSchaal, FTotaalOnderaan, FTotaalFromVakOnderdeel,
    FTotaalPuntAsTotaal, FShowBlok, FBlokNoTotals, FBlokPuntAsBlok, FBlokFromVakOnderdeel,
    FBlokOnderaan, FShowVak, FVakNoTotals, FVakPuntAsVak, FVakOnderaan, FOpmerkingInVak,
    FOPmerkingInVakOnderdeel, FCodeKolom, FPeriodeOmschrijving: Boolean;
    FAfdrukOp: string;
  published
    property TotaalOverBlokken: Boolean read FTotaalOverBlokken write FTotaalOverBlokken;
    property AfdrukOp: string read FAfdrukOp write FAfdrukOp;
    property TotaalFixedSchaal: Boolean read FTotaalFixedSchaal write FTotaalFixedSchaal;
    property TotaalOnderaan: Boolean read FTotaalOnderaan write FTotaalOnderaan;
    property TotaalFromVakOnderdeel: Boolean read FTotaalFromVakOnderdeel write FTotaalFromVakOnderdeel;
    property TotaalPuntAsTotaal: Boolean read FTotaalPuntAsTotaal write FTotaalPuntAsTotaal;
    property ShowBlok: Boolean read FShowBlok write FShowBlok;
    property BlokNoTotals: Boolean read FBlokNoTotals write FBlokNoTotals;
    property BlokPuntAsBlok: Boolean read FBlokPuntAsBlok write FBlokPuntAsBlok;
    property BlokFromVakOnderdeel: Boolean read FBlokFromVakOnderdeel write FBlokFromVakOnderdeel;
    property BlokOnderaan: Boolean read FBlokOnderaan write FBlokOnderaan;
    property ShowVak: Boolean read FShowVak write FShowVak;
    property VakNoTotals: Boolean read FVakNoTotals write FVakNoTotals;
    property VakPuntAsVak: Boolean read FVakPuntAsVak write FVakPuntAsVak;
    property VakOnderaan: Boolean read FVakOnderaan write FVakOnderaan;
    property OpmerkingInVak: Boolean read FOpmerkingInVak write FOpmerkingInVak;
    property OPmerkingInVakOnderdeel: Boolean read FOPmerkingInVakOnderdeel write FOPmerkingInVakOnderdeel;
    property CodeKolom: Boolean read FCodeKolom write FCodeKolom;
    property PeriodeOmschrijving: Boolean read FPeriodeOmschrijving write FPeriodeOmschrijving;
  end;

  TWebRapStyleSheet = class(TComponent)
  private
    FKolomStyleSheet: TWebRapSSKolomStyleSheet;
    FFontTypeStyleSheet: TWebRapSSFontTypeStyleSheet;
    FCellOpmaakStyleSheet: TWebRapSSCellOpmaakStyleSheet;
    procedure SetKolomStyleSheet(Value: TWebRapSSKolomStyleSheet);
    procedure SetFontTypeStyleSheet(Value: TWebRapSSFontTypeStyleSheet);
    procedure SetCellOpmaakStyleSheet(Value: TWebRapSSCellOpmaakStyleSheet);
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property KolomStyleSheet: TWebRapSSKolomStyleSheet read FKolomStyleSheet write SetKolomStyleSheet;
    property FontTypeStyleSheet: TWebRapSSFontTypeStyleSheet read FFontTypeStyleSheet write SetFontTypeStyleSheet;
    property CellOpmaakStyleSheet: TWebRapSSCellOpmaakStyleSheet read FCellOpmaakStyleSheet write SetCellOpmaakStyleSheet;
  end;

  TWebRapAfdrukRow = class(TCollectionItem)
  private
    FVaktype: TWebRapVaktype;
    FVakID: Integer;
    FSelected: Boolean;
  published
    property Vaktype: TWebRapVaktype read FVaktype write FVaktype;
    property VakID: Integer read FVakID write FVakID;
    property Selected: Boolean read FSelected write FSelected;
  end;

  TWebRapAfdrukPeriodesItem = class(TCollectionItem)
  private
    FPeriodeType: TWebRapKOLOMSJABLOONType;
    FNoemer: Integer;
    FOudersVan, FOudersTot, FLeerlingVan, FLeerlingTot: TDateTime;
    FPuntType: TWebRapPunttype;
    FKolomIdxBerekendOver: Integer;
    FCode, FOmschrijving: string;
    FRelatief, FNoemerWegingVoorVertTotalen: Boolean;
  published
    property PeriodeType: TWebRapKOLOMSJABLOONType read FPeriodeType write FPeriodeType;
    property Noemer: Integer read FNoemer write FNoemer;
    property PublicerenOudersVanDate: TDateTime read FOudersVan write FOudersVan;
    property PublicerenOudersTotDate: TDateTime read FOudersTot write FOudersTot;
    property PublicerenLeerlingVanDate: TDateTime read FLeerlingVan write FLeerlingVan;
    property PublicerenLeerlingTotDate: TDateTime read FLeerlingTot write FLeerlingTot;
    property PuntType: TWebRapPunttype read FPuntType write FPuntType;
    property KolomIdxBerekendOver: Integer read FKolomIdxBerekendOver write FKolomIdxBerekendOver;
    property Code: string read FCode write FCode;
    property Omschrijving: string read FOmschrijving write FOmschrijving;
    property Relatief: Boolean read FRelatief write FRelatief;
    property NoemerWegingVoorVertTotalen: Boolean read FNoemerWegingVoorVertTotalen write FNoemerWegingVoorVertTotalen;
  end;

  TWebRapAfdrukPuntenCellItem = class(TCollectionItem)
  private
    FPeriodeIndex, FVakID: Integer;
    FVakType: TWebRapVaktype;
    FEvaluatieverwijzingID, FAfdrukNoemer, FQuotatielijstID: Integer;
    FOudersVan, FOudersTot, FLeerlingVan, FLeerlingTot: TDateTime;
  published
    property PeriodeIndex: Integer read FPeriodeIndex write FPeriodeIndex;
    property VakID: Integer read FVakID write FVakID;
    property VakType: TWebRapVaktype read FVakType write FVakType;
    property EvaluatieverwijzingID: Integer read FEvaluatieverwijzingID write FEvaluatieverwijzingID;
    property AfdrukNoemer: Integer read FAfdrukNoemer write FAfdrukNoemer;
    property QuotatielijstID: Integer read FQuotatielijstID write FQuotatielijstID;
    property PublicerenOudersVanDate: TDateTime read FOudersVan write FOudersVan;
    property PublicerenOudersTotDate: TDateTime read FOudersTot write FOudersTot;
    property PublicerenLeerlingVanDate: TDateTime read FLeerlingVan write FLeerlingVan;
    property PublicerenLeerlingTotDate: TDateTime read FLeerlingTot write FLeerlingTot;
  end;

  TWebRapAfdrukRecept = class(TComponent)
  private
    FRows, FPeriodes, FPuntenCellen: TCollection;
    FStyleSheet: TWebRapStyleSheet;
    procedure SetRows(Value: TCollection);
    procedure SetPeriodes(Value: TCollection);
    procedure SetPuntenCellen(Value: TCollection);
    procedure SetStyleSheet(Value: TWebRapStyleSheet);
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Rows: TCollection read FRows write SetRows;
    property Periodes: TCollection read FPeriodes write SetPeriodes;
    property PuntenCellen: TCollection read FPuntenCellen write SetPuntenCellen;
    property StyleSheet: TWebRapStyleSheet read FStyleSheet write SetStyleSheet;
  end;

{ TWebRapStyleDef }

constructor TWebRapStyleDef.Create(ACollection: TCollection);
begin
  inherited Create(ACollection);
  FFontDef := TWebRapFontDef.Create;
  FColor := clWindow;
end;

destructor TWebRapStyleDef.Destroy;
begin
  FFontDef.Free;
  inherited Destroy;
end;

procedure TWebRapStyleDef.SetFontDef(Value: TWebRapFontDef);
begin
  FFontDef.Name := Value.Name;
  FFontDef.Size := Value.Size;
  FFontDef.Color := Value.Color;
  FFontDef.Style := Value.Style;
end;

{ TWebRapSSFontTypeStyleSheet }

constructor TWebRapSSFontTypeStyleSheet.Create;
const
  Names: array[TWebRapStyleDefTypes] of string =
    ('Bloktotaal', 'Vaktotaal', 'Vakonderdeel', 'Punt', 'Periode', 'Totaal', 'Tekort', 'Opmerking');
  Sizes: array[TWebRapStyleDefTypes] of ShortInt = (14, 12, 11, 11, 12, 16, 11, 11);
  Styles: array[TWebRapStyleDefTypes] of TFontStyles =
    ([fsBold, fsItalic], [fsBold], [fsBold], [], [], [fsBold], [fsBold], [fsItalic]);
var
  k: TWebRapStyleDefTypes;
  d: TWebRapStyleDef;
begin
  inherited Create;
  FStyleDefs := TCollection.Create(TWebRapStyleDef);
  for k := Low(TWebRapStyleDefTypes) to High(TWebRapStyleDefTypes) do
  begin
    d := FStyleDefs.Add as TWebRapStyleDef;
    d.Name := Names[k];
    d.FontDef.Name := 'Arial';
    d.FontDef.Size := Sizes[k];
    d.FontDef.Color := 0;
    d.FontDef.Style := Styles[k];
  end;
end;

destructor TWebRapSSFontTypeStyleSheet.Destroy;
begin
  FStyleDefs.Free;
  inherited Destroy;
end;

procedure TWebRapSSFontTypeStyleSheet.SetStyleDefs(Value: TCollection);
begin
  FStyleDefs.Assign(Value);
end;

function TWebRapSSFontTypeStyleSheet.Def(Kind: TWebRapStyleDefTypes): TWebRapStyleDef;
begin
  Result := FStyleDefs.Items[Ord(Kind)] as TWebRapStyleDef;
end;

{ TWebRapSSCellOpmaakStyleSheet }

constructor TWebRapSSCellOpmaakStyleSheet.Create;
begin
  inherited Create;
  FCellOpmaak := TWebRapCellOpmaak.Create;
end;

destructor TWebRapSSCellOpmaakStyleSheet.Destroy;
begin
  FCellOpmaak.Free;
  inherited Destroy;
end;

procedure TWebRapSSCellOpmaakStyleSheet.SetCellOpmaak(Value: TWebRapCellOpmaak);
begin
  FCellOpmaak.Free;
  FCellOpmaak := Value;
end;

{ TWebRapStyleSheet }

constructor TWebRapStyleSheet.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  SetSubComponent(True);
  FKolomStyleSheet := TWebRapSSKolomStyleSheet.Create;
  FFontTypeStyleSheet := TWebRapSSFontTypeStyleSheet.Create;
  FCellOpmaakStyleSheet := TWebRapSSCellOpmaakStyleSheet.Create;
end;

destructor TWebRapStyleSheet.Destroy;
begin
  FKolomStyleSheet.Free;
  FFontTypeStyleSheet.Free;
  FCellOpmaakStyleSheet.Free;
  inherited Destroy;
end;

procedure TWebRapStyleSheet.SetKolomStyleSheet(Value: TWebRapSSKolomStyleSheet);
begin
  FKolomStyleSheet.Free;
  FKolomStyleSheet := Value;
end;

procedure TWebRapStyleSheet.SetFontTypeStyleSheet(Value: TWebRapSSFontTypeStyleSheet);
begin
  FFontTypeStyleSheet.Free;
  FFontTypeStyleSheet := Value;
end;

procedure TWebRapStyleSheet.SetCellOpmaakStyleSheet(Value: TWebRapSSCellOpmaakStyleSheet);
begin
  FCellOpmaakStyleSheet.Free;
  FCellOpmaakStyleSheet := Value;
end;

{ TWebRapAfdrukRecept }

constructor TWebRapAfdrukRecept.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FRows := TCollection.Create(TWebRapAfdrukRow);
  FPeriodes := TCollection.Create(TWebRapAfdrukPeriodesItem);
  FPuntenCellen := TCollection.Create(TWebRapAfdrukPuntenCellItem);
  FStyleSheet := TWebRapStyleSheet.Create(Self);
end;

destructor TWebRapAfdrukRecept.Destroy;
begin
  FPuntenCellen.Free;
  FRows.Free;
  FPeriodes.Free;
  inherited Destroy;
end;

procedure TWebRapAfdrukRecept.SetRows(Value: TCollection);
begin
  FRows.Assign(Value);
end;

procedure TWebRapAfdrukRecept.SetPeriodes(Value: TCollection);
begin
  FPeriodes.Assign(Value);
end;

procedure TWebRapAfdrukRecept.SetPuntenCellen(Value: TCollection);
begin
  FPuntenCellen.Assign(Value);
end;

procedure TWebRapAfdrukRecept.SetStyleSheet(Value: TWebRapStyleSheet);
begin
  FStyleSheet.Free;
  FStyleSheet := Value;
end;

{ Output }

procedure Emit(const Name: string; C: TComponent);
var
  m: TMemoryStream;
  i: Integer;
  s: AnsiString;
begin
  m := TMemoryStream.Create;
  try
    m.WriteComponent(C);
    s := '';
    for i := 0 to m.Size - 1 do
      s := s + HexStr(PByte(m.Memory)[i], 2);
  finally
    m.Free;
  end;
  WriteLn(Name, ' ', s);
end;

{ The changes of the custom style sheet; the C++ test makes the same. }
procedure Customise(S: TWebRapStyleSheet);
begin
  with S.KolomStyleSheet do
  begin
    TotaalOverBlokken := True;
    AfdrukOp := '20';
    TotaalFixedSchaal := True;
    TotaalOnderaan := True;
    ShowBlok := True;
    BlokOnderaan := True;
    ShowVak := True;
    VakNoTotals := True;
    OPmerkingInVakOnderdeel := True;
    PeriodeOmschrijving := True;
  end;
  with S.FontTypeStyleSheet do
  begin
    Def(Punt).FontDef.Name := 'Times New Roman';
    Def(Punt).FontDef.Size := -12;
    Def(Punt).FontDef.Color := $0000FF;
    Def(Punt).FontDef.Style := [fsUnderline, fsStrikeOut];
    Def(Totaal).Color := $FF0000;
    Def(Tekort).FontDef.Color := $FF000008;
    Def(Opmerking).Color := 0;
  end;
  with S.CellOpmaakStyleSheet.CellOpmaak do
  begin
    AantalDecimalen := 2;
    GeenDecimalenBijGeheelgetal := True;
    TekortOnder := 50;
    TekortTonenMetTekst := True;
    TekortTekstVoor := '(';
    TekortTekstNa := ')';
    MaximumTonen := True;
    Scheidingsteken := '/';
  end;
end;

procedure EmitRecipe;
const
  RowTypes: array[0..3] of TWebRapVaktype = (vtBlokTotaal, vtBlok, vtVak, vtOnderdeel);
  RowIDs: array[0..3] of Integer = (-1, 10, 12, 121);
  RowSel: array[0..3] of Boolean = (True, True, False, True);
var
  r: TWebRapAfdrukRecept;
  row: TWebRapAfdrukRow;
  col: TWebRapAfdrukPeriodesItem;
  cel: TWebRapAfdrukPuntenCellItem;
  i, k: Integer;
begin
  r := TWebRapAfdrukRecept.Create(nil);
  try
    for i := 0 to 3 do
    begin
      row := r.Rows.Add as TWebRapAfdrukRow;
      row.Vaktype := RowTypes[i];
      row.VakID := RowIDs[i];
      row.Selected := RowSel[i];
    end;
    col := r.Periodes.Add as TWebRapAfdrukPeriodesItem;
    col.PeriodeType := rksPunt;
    col.Noemer := 20;
    col.PublicerenOudersVanDate := 45000.5;
    col.PublicerenLeerlingTotDate := 45100;
    col.PuntType := ptSom;
    col.Code := 'P1';
    col.Omschrijving := 'R'#$E9'sultaat 1';
    col.Relatief := True;
    col := r.Periodes.Add as TWebRapAfdrukPeriodesItem;
    col.PeriodeType := rksOpmerking;
    col.KolomIdxBerekendOver := 1;
    col.Code := 'OPM';
    col.NoemerWegingVoorVertTotalen := True;
    for i := 0 to 3 do
      for k := 0 to 1 do
      begin
        cel := r.PuntenCellen.Add as TWebRapAfdrukPuntenCellItem;
        cel.PeriodeIndex := k;
        cel.VakID := RowIDs[i];
        cel.VakType := RowTypes[i];
        cel.EvaluatieverwijzingID := 1000 * i + k;
        cel.AfdrukNoemer := 20 * (1 - k);
        cel.QuotatielijstID := 7 * k;
        if i = 2 then
        begin
          cel.PublicerenOudersVanDate := 45001;
          cel.PublicerenOudersTotDate := 45002.25;
          cel.PublicerenLeerlingVanDate := -1.5;
          cel.PublicerenLeerlingTotDate := 45003;
        end;
      end;
    Customise(r.StyleSheet);
    Emit('recipe', r);
  finally
    r.Free;
  end;
end;

var
  s: TWebRapStyleSheet;
begin
  RegisterClasses([TWebRapStyleSheet, TWebRapAfdrukRecept]);
  s := TWebRapStyleSheet.Create(nil);
  try
    Emit('stylesheet_default', s);
    Customise(s);
    Emit('stylesheet_custom', s);
  finally
    s.Free;
  end;
  EmitRecipe;
end.
