program wrp_oracle;

{ Writes, with Free Pascal's own TWriter and ObjectBinaryToText, the outside
  material the report-core tests compare against (see make_fixtures.sh):

  <out>/lln01.bin       binary component stream of an old compressed report:
                        root with ReportCode, Password, ReportTitle, a
                        two-line Description and a child object that has a
                        ReportTitle of its own
  <out>/lang.bin        the same with one description line of 100 characters
  <out>/custom.txt      text form of a report customisation (two custom
                        fields, one with a header and one without, a sort
                        field, AddOrderBy True) }

{$mode objfpc}{$H+}

uses SysUtils, Classes;

type
  TWrpKind = class(TComponent)
  private
    FReportTitle: string;
  published
    property ReportTitle: string read FReportTitle write FReportTitle;
  end;

  TWrpReport = class(TComponent)
  private
    FReportCode: string;
    FPassword: string;
    FReportTitle: string;
    FDescription: TStrings;
    FPaginas: Integer;
    procedure SetDescription(Value: TStrings);
  protected
    procedure GetChildren(Proc: TGetChildProc; Root: TComponent); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Paginas: Integer read FPaginas write FPaginas default 0;
    property ReportCode: string read FReportCode write FReportCode;
    property Password: string read FPassword write FPassword;
    property ReportTitle: string read FReportTitle write FReportTitle;
    property Description: TStrings read FDescription write SetDescription;
  end;

  TCustomReportField = class(TCollectionItem)
  private
    FCategory, FDisplayName, FFieldNames, FFormula, FHeader, FTableNames, FWhereClause: string;
    FWidth: Currency;
    function GetHeader: string;
    function WidthStored: Boolean;
  protected
    function GetDisplayName: string; override;
    procedure SetDisplayName(const Value: string); override;
  published
    property DisplayName: string read GetDisplayName write SetDisplayName;
    property FieldNames: string read FFieldNames write FFieldNames;
    property Category: string read FCategory write FCategory;
    property Formula: string read FFormula write FFormula;
    property TableNames: string read FTableNames write FTableNames;
    property Width: Currency read FWidth write FWidth stored WidthStored;
    property Header: string read GetHeader write FHeader;
    property WhereClause: string read FWhereClause write FWhereClause;
  end;

  TCustomSortField = class(TCollectionItem)
  private
    FDisplayName, FFieldNames: string;
  protected
    function GetDisplayName: string; override;
    procedure SetDisplayName(const Value: string); override;
  published
    property DisplayName: string read GetDisplayName write SetDisplayName;
    property FieldNames: string read FFieldNames write FFieldNames;
  end;

  TReportCustomization = class(TComponent)
  private
    FCustomFields: TCollection;
    FSortFields: TCollection;
    FAddOrderBy: Boolean;
    FAddComma: Boolean;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property CustomFields: TCollection read FCustomFields write FCustomFields;
    property SortFields: TCollection read FSortFields write FSortFields;
    property AddOrderBy: Boolean read FAddOrderBy write FAddOrderBy;
    property AddComma: Boolean read FAddComma write FAddComma;
  end;

constructor TWrpReport.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FDescription := TStringList.Create;
end;

destructor TWrpReport.Destroy;
begin
  FDescription.Free;
  inherited Destroy;
end;

procedure TWrpReport.SetDescription(Value: TStrings);
begin
  FDescription.Assign(Value);
end;

procedure TWrpReport.GetChildren(Proc: TGetChildProc; Root: TComponent);
var
  i: Integer;
begin
  for i := 0 to ComponentCount - 1 do
    Proc(Components[i]);
end;

function TCustomReportField.GetHeader: string;
begin
  if FHeader = '' then
    Result := DisplayName
  else
    Result := FHeader;
end;

function TCustomReportField.WidthStored: Boolean;
begin
  Result := FWidth <> 0;
end;

function TCustomReportField.GetDisplayName: string;
begin
  Result := FDisplayName;
end;

procedure TCustomReportField.SetDisplayName(const Value: string);
begin
  FDisplayName := Value;
end;

function TCustomSortField.GetDisplayName: string;
begin
  Result := FDisplayName;
end;

procedure TCustomSortField.SetDisplayName(const Value: string);
begin
  FDisplayName := Value;
end;

constructor TReportCustomization.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FCustomFields := TCollection.Create(TCustomReportField);
  FSortFields := TCollection.Create(TCustomSortField);
end;

destructor TReportCustomization.Destroy;
begin
  FCustomFields.Free;
  FSortFields.Free;
  inherited Destroy;
end;

procedure WriteBinary(C: TComponent; const FileName: string);
var
  F: TFileStream;
begin
  F := TFileStream.Create(FileName, fmCreate);
  try
    F.WriteComponent(C);
  finally
    F.Free;
  end;
end;

procedure WriteText(C: TComponent; const FileName: string);
var
  B: TMemoryStream;
  F: TFileStream;
begin
  B := TMemoryStream.Create;
  F := TFileStream.Create(FileName, fmCreate);
  try
    B.WriteComponent(C);
    B.Position := 0;
    ObjectBinaryToText(B, F);
  finally
    F.Free;
    B.Free;
  end;
end;

var
  OutDir: string;
  R: TWrpReport;
  K: TWrpKind;
  C: TReportCustomization;
  F: TCustomReportField;
  S: TCustomSortField;
begin
  OutDir := IncludeTrailingPathDelimiter(ParamStr(1));

  R := TWrpReport.Create(nil);
  try
    R.Paginas := 3;
    R.ReportCode := 'LLN01';
    R.Password := 'geheim';
    R.ReportTitle := 'Leerlingenlijst';
    R.Description.Add('Lijst van de leerlingen');
    R.Description.Add('per klas, met ''adres''');
    K := TWrpKind.Create(R);
    K.Name := 'Kop';
    K.ReportTitle := 'Niet de titel';
    WriteBinary(R, OutDir + 'lln01.bin');
    R.Description.Clear;
    R.Description.Add(StringOfChar('a', 40) + StringOfChar('b', 40) + StringOfChar('c', 20));
    R.Password := '';
    WriteBinary(R, OutDir + 'lang.bin');
  finally
    R.Free;
  end;

  C := TReportCustomization.Create(nil);
  try
    F := TCustomReportField(C.CustomFields.Add);
    F.DisplayName := 'Naam leerling';
    F.FieldNames := 'LL.LL_NAAM, LL.LL_VOORNAAM AS VOORNAAM';
    F.Category := 'Leerling';
    F.TableNames := 'LEFT JOIN LEERLING LL ON LL.LL_ID = I.LL_ID';
    F.Width := 25.5;
    F.WhereClause := 'AND LL.LL_ID > 0';
    F := TCustomReportField(C.CustomFields.Add);
    F.DisplayName := 'Klas';
    F.FieldNames := 'KL.KL_CODE';
    F.Header := 'Klascode';
    S := TCustomSortField(C.SortFields.Add);
    S.DisplayName := 'Op naam';
    S.FieldNames := 'LL_NAAM, LL_VOORNAAM';
    C.AddOrderBy := True;
    WriteText(C, OutDir + 'custom.txt');
  finally
    C.Free;
  end;
end.
