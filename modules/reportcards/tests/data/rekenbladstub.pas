{ The host functions of the grade spreadsheet as empty stubs, so that Free
  Pascal can compile a generated spreadsheet script (the points-model tests). }
unit rekenbladstub;
{$mode delphi}
interface
uses Variants;
function Punt(Vak, Periode: AnsiString): Variant;
function LeerlingPunt(LLID: Integer; Vak, Periode: AnsiString): Variant;
function Opmerking(Vak, Periode: AnsiString): AnsiString;
function LeerlingOpmerking(LLID: Integer; Vak, Periode: AnsiString): AnsiString;
function KlasGemiddelde(Vak, Periode: AnsiString): Variant;
function KlasMediaan(Vak, Periode: AnsiString): Variant;
function KlasMinimum(Vak, Periode: AnsiString): Variant;
function KlasMaximum(Vak, Periode: AnsiString): Variant;
function PuntenAantal(Vak, Periode: AnsiString): Variant;
function PuntenSom(Vak, Periode: AnsiString): Variant;
function AppendPointScale(D: Double; Scale: Integer): AnsiString;
procedure SendDebug(Msg: AnsiString);
procedure SendVariant(V: Variant);
function GetArrayLength(const A: array of Variant): Integer;
implementation
function Punt(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function LeerlingPunt(LLID: Integer; Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function Opmerking(Vak, Periode: AnsiString): AnsiString; begin Result := ''; end;
function LeerlingOpmerking(LLID: Integer; Vak, Periode: AnsiString): AnsiString; begin Result := ''; end;
function KlasGemiddelde(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function KlasMediaan(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function KlasMinimum(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function KlasMaximum(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function PuntenAantal(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function PuntenSom(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function AppendPointScale(D: Double; Scale: Integer): AnsiString; begin Result := ''; end;
procedure SendDebug(Msg: AnsiString); begin end;
procedure SendVariant(V: Variant); begin end;
function GetArrayLength(const A: array of Variant): Integer; begin Result := Length(A); end;
end.
