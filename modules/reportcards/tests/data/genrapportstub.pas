{ The functions a generated older-format report sheet calls, as empty stubs,
  so that Free Pascal can compile the sheet's cells (the generator tests). }
unit genrapportstub;
{$mode delphi}
interface
uses Variants;
function PUNT(Vak, Periode: AnsiString): Variant;
function SCALEDPOINT(A: Variant; Scale: Integer): Variant;
function SCALEDDELIBPOINT(A: Variant; Scale: Integer): Variant;
function SCALEDSUM(const A: array of Variant): Variant;
function Klasgemiddelde(Vak, Periode: AnsiString): Variant;
function KlasMediaan(Vak, Periode: AnsiString): Variant;
function OPMERKING(Vak, Periode: AnsiString): AnsiString;
implementation
function PUNT(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function SCALEDPOINT(A: Variant; Scale: Integer): Variant; begin Result := A; end;
function SCALEDDELIBPOINT(A: Variant; Scale: Integer): Variant; begin Result := A; end;
function SCALEDSUM(const A: array of Variant): Variant; begin Result := Length(A); end;
function Klasgemiddelde(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function KlasMediaan(Vak, Periode: AnsiString): Variant; begin Result := Null; end;
function OPMERKING(Vak, Periode: AnsiString): AnsiString; begin Result := ''; end;
end.
