program oracle_rekenblad;

{ Vectors for the number text of a spreadsheet cell, computed with the
  runtime library: FloatToStrF in fixed notation with precision 5, Round
  (halves to even) for the zero test and FormatFloat('0') for whole numbers
  (halves away from zero).

  Fields: the double as the 16 hex digits of its bits, digits, skip-digits
  (0/1), skip-zero (0/1), the text. }

uses SysUtils;

{$I ../../../framework/base/tests/tools/oracle_common.inc}

function Bits(d: Double): string;
begin
  Result := IntToHex(PInt64(@d)^, 16);
end;

function NumberText(D: Double; Digits: Integer; SkipDigits, SkipZero: Boolean): string;
begin
  if D < 0.01 then
  begin
    if SkipZero then Result := '' else Result := '0';
    Exit;
  end;
  if (Digits = 0) or (SkipDigits and (Frac(D) < 0.01)) then
  begin
    if (Round(D) = 0) and SkipZero then
      Result := ''
    else
      Result := FormatFloat('0', D);
    Exit;
  end;
  Result := FloatToStrF(D, ffFixed, 5, Digits);
end;

const
  Fixed: array[0..27] of Double = (0, -3, 0.004, 0.0099, 0.01, 0.015, 0.125, 0.49, 0.5, 0.51, 1.5, 2.5, 3.5,
    7.004, 7.456, 7.005, 7.995, 9.9999, 12.345, 15, 99.995, 1234.5, 1234.456, 9999.99, 12345.678, 99999.995,
    123456.5, 1234567.25);
var
  i, k, digits, flags: Integer;
  values: array of Double;
  d: Double;
begin
  SetNlBE;
  SetLength(values, 0);
  for i := Low(Fixed) to High(Fixed) do
  begin
    SetLength(values, Length(values) + 1);
    values[High(values)] := Fixed[i];
  end;
  { Grades on common scales: every 1/1000 step below 2, every 1/8 up to 25,
    and standard values on a maximum of 20. }
  for k := 0 to 2000 do
  begin
    SetLength(values, Length(values) + 1);
    values[High(values)] := k / 1000;
  end;
  for k := 0 to 200 do
  begin
    SetLength(values, Length(values) + 1);
    values[High(values)] := k / 8;
  end;
  for k := 0 to 400 do
  begin
    SetLength(values, Length(values) + 1);
    values[High(values)] := (k * 25) * 20 / 10000;
  end;
  for i := 0 to High(values) do
  begin
    d := values[i];
    for digits := 0 to 3 do
      for flags := 0 to 3 do
        Emit([Bits(d), IntToStr(digits), IntToStr(flags and 1), IntToStr((flags shr 1) and 1),
          NumberText(d, digits, (flags and 1) <> 0, (flags and 2) <> 0)]);
  end;
end.
