program oracle_lesrecept;

{ A lesson recipe as Free Pascal writes it: the component "Recept" of class
  TLesmomentRecept with two lines in its collection LesRecept, written by
  WriteComponent and converted by ObjectBinaryToText. The text goes to the
  output as it stands; test_Vwolesrecept.cpp reads it back with the reader
  of job 313. The properties are those the program's recipe lines publish. }

uses SysUtils, Classes;

type
  TDag = (maandag, dinsdag, woensdag, donderdag, vrijdag, zaterdag, zondag);

  TLesReceptItem = class(TCollectionItem)
  private
    FDag: TDag;
    FVan: TDateTime;
    FTot: TDateTime;
    FDuur: Currency;
    FLesgeverID: Integer;
    FHasEmptyLesgever: Boolean;
    FLokaalID: Integer;
    FHasEmptyLokaalID: Boolean;
    FLesplaatsID: Integer;
    FHasEmptyLesplaatsID: Boolean;
    FPauze: Integer;
    FAfstandsMoment: Boolean;
  published
    property Dag: TDag read FDag write FDag;
    property Van: TDateTime read FVan write FVan;
    property Tot: TDateTime read FTot write FTot;
    property Duur: Currency read FDuur write FDuur;
    property LesgeverID: Integer read FLesgeverID write FLesgeverID;
    property HasEmptyLesgever: Boolean read FHasEmptyLesgever write FHasEmptyLesgever;
    property LokaalID: Integer read FLokaalID write FLokaalID;
    property HasEmptyLokaalID: Boolean read FHasEmptyLokaalID write FHasEmptyLokaalID;
    property LesplaatsID: Integer read FLesplaatsID write FLesplaatsID;
    property HasEmptyLesplaatsID: Boolean read FHasEmptyLesplaatsID write FHasEmptyLesplaatsID;
    property Pauze: Integer read FPauze write FPauze;
    property AfstandsMoment: Boolean read FAfstandsMoment write FAfstandsMoment;
  end;

  TLesmomentRecept = class(TComponent)
  private
    FLesRecept: TCollection;
    procedure SetLesRecept(Value: TCollection);
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property LesRecept: TCollection read FLesRecept write SetLesRecept;
  end;

constructor TLesmomentRecept.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FLesRecept := TCollection.Create(TLesReceptItem);
end;

destructor TLesmomentRecept.Destroy;
begin
  FLesRecept.Free;
  inherited Destroy;
end;

procedure TLesmomentRecept.SetLesRecept(Value: TCollection);
begin
  FLesRecept.Assign(Value);
end;

var
  Recept: TLesmomentRecept;
  Item: TLesReceptItem;
  Binary, Text: TMemoryStream;
  S: string;
begin
  Recept := TLesmomentRecept.Create(nil);
  Recept.Name := 'Recept';
  { Tuesday 18:30 to 21:00, 2.5 periods after a pause of 5, teacher 7,
    room 12, lesson place 3. }
  Item := TLesReceptItem(Recept.LesRecept.Add);
  Item.Dag := dinsdag;
  Item.Van := EncodeTime(18, 30, 0, 0);
  Item.Tot := EncodeTime(21, 0, 0, 0);
  Item.Duur := 2.9;
  Item.LesgeverID := 7;
  Item.LokaalID := 12;
  Item.LesplaatsID := 3;
  Item.Pauze := 5;
  { Saturday morning at a distance, no teacher, room or place. }
  Item := TLesReceptItem(Recept.LesRecept.Add);
  Item.Dag := zaterdag;
  Item.Van := EncodeTime(9, 0, 0, 0);
  Item.Tot := EncodeTime(12, 20, 0, 0);
  Item.Duur := 4;
  Item.LesgeverID := -1;
  Item.LokaalID := -1;
  Item.LesplaatsID := -1;
  Item.HasEmptyLesgever := True;
  Item.AfstandsMoment := True;
  Binary := TMemoryStream.Create;
  Text := TMemoryStream.Create;
  Binary.WriteComponent(Recept);
  Binary.Position := 0;
  ObjectBinaryToText(Binary, Text);
  SetLength(S, Text.Size);
  if Text.Size > 0 then
    Move(Text.Memory^, S[1], Text.Size);
  Write(S);
  Text.Free;
  Binary.Free;
  Recept.Free;
end.
