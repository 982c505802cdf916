program oracle_repsheet;

{ Vectors for the point texts of the older report spreadsheet, computed with
  the runtime library: FloatToStrF in fixed notation with precision 5 for
  values with decimals, Round (halves to even) and IntToStr for whole ones.

  Lines of kind F (the point format): F, the double as the 16 hex digits of
  its bits, digits, skip-digits (0/1), skip-zero (0/1), the text.
  Lines of kind T (the shortage text): T, the bits, scale, digits,
  skip-digits, skip-zero, the character code before and after (0 = none),
  append-scale (0/1), the scale separator, the text. }

uses SysUtils;

{$I ../../../framework/base/tests/tools/oracle_common.inc}

function Bits(d: Double): string;
begin
  Result := IntToHex(PInt64(@d)^, 16);
end;

function FormatPunt(X: Double; Digits: Integer; SkipDigits, SkipZero: Boolean): string;
var
  R: Int64;
begin
  if X >= 0.01 then
  begin
    if (Digits > 0) and ((Frac(X) >= 0.01) or not SkipDigits) then
      Result := FloatToStrF(X, ffFixed, 5, Digits)
    else
    begin
      R := Round(X);
      if (R = 0) and SkipZero then
        Result := ''
      else
        Result := IntToStr(R);
    end;
  end
  else if SkipZero then
    Result := ''
  else
    Result := '0';
end;

function PuntenTekort(D: Double; Scale, Digits: Integer; SkipDigits, SkipZero: Boolean; Before, After: Char;
  AppendScale: Boolean; const Sep: string): string;
begin
  Result := FormatPunt(D, Digits, SkipDigits, SkipZero);
  if Before <> #0 then
    Result := Before + Result;
  if After <> #0 then
    Result := Result + After;
  if AppendScale then
    Result := Result + Sep + IntToStr(Scale);
end;

const
  Fixed: array[0..25] of Double = (0, -3, -0.5, 0.004, 0.0099, 0.01, 0.015, 0.125, 0.49, 0.5, 0.51, 1.5, 2.5,
    3.5, 7.004, 7.456, 7.005, 7.995, 9.9999, 12.345, 99.995, 1234.5, 12345.678, 99999.995, 123456.5, 1234567.25);
  Scales: array[0..3] of Integer = (10, 20, 60, 100);
  Befores: array[0..1] of Char = ('*', #0);
  Afters: array[0..1] of Char = (#0, ')');
var
  i, k, s, digits, flags, b, a, app: Integer;
  values: array of Double;
  d: Double;

procedure AddValue(v: Double);
begin
  SetLength(values, Length(values) + 1);
  values[High(values)] := v;
end;

begin
  SetNlBE;
  SetLength(values, 0);
  for i := Low(Fixed) to High(Fixed) do
    AddValue(Fixed[i]);
  { Standard values (0..10000 in steps of 25) on the usual maxima, as the
    point functions compute them, and every eighth up to 25. }
  for s := Low(Scales) to High(Scales) do
    for k := 0 to 400 do
      AddValue((k * 25) * Scales[s] / 10000);
  for k := 0 to 200 do
    AddValue(k / 8);
  for i := 0 to High(values) do
  begin
    d := values[i];
    for digits := 0 to 2 do
      for flags := 0 to 3 do
        Emit(['F', Bits(d), IntToStr(digits), IntToStr(flags and 1), IntToStr((flags shr 1) and 1),
          FormatPunt(d, digits, (flags and 1) <> 0, (flags and 2) <> 0)]);
  end;
  for s := Low(Scales) to High(Scales) do
    for k := 0 to 80 do
    begin
      d := (k * 125) * Scales[s] / 10000;
      for digits := 0 to 1 do
        for b := 0 to 1 do
          for a := 0 to 1 do
            for app := 0 to 1 do
              Emit(['T', Bits(d), IntToStr(Scales[s]), IntToStr(digits), '1', IntToStr(k and 1),
                IntToStr(Ord(Befores[b])), IntToStr(Ord(Afters[a])), IntToStr(app), '/',
                PuntenTekort(d, Scales[s], digits, True, (k and 1) <> 0, Befores[b], Afters[a], app <> 0, '/')]);
    end;
end.
