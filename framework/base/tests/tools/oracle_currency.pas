program oracle_currency;

{ Currency arithmetic, conversion from Double and Round/Trunc/Int/Frac.
  Values travel as their raw 64-bit integers (1/10000 units) and doubles as
  their bit patterns, so nothing is lost in the text file. Everything is
  computed at run time from raw values: the compiler folds constant
  expressions with other rounding than the run-time code. }

uses SysUtils;

{$I oracle_common.inc}

const
  Raws: array[0..33] of Int64 = (
    0, 1, -1, 2, 3, -3, 5, -5, 7, 4999, 5000, -5000, 5001, 15000, -25000,
    10000, -10000, 10001, 12345, -99999, 33333, 66667, 123456789, -987654321,
    1000000000000, -31415926535897, 900000000000000, 4611686018427387904,
    -4611686018427387904, 9223372036854775807, -9223372036854775807,
    -9223372036854775807 - 1, 9223372036854770000, 20000);
  Ints: array[0..11] of Int64 = (0, 1, -1, 2, 3, -7, 10, 16, 10000, 123456, -2147483648, 2147483647);
  { Ranges within which a result certainly fits in 64 bits, so that Free
    Pascal's unchecked integer arithmetic gives the true result. }
  Safe = 9.2e18;

function C(raw: Int64): Currency;
begin
  PInt64(@Result)^ := raw;
end;

function R(x: Currency): AnsiString;
begin
  Result := IntToStr(PInt64(@x)^);
end;

function Bits(d: Double): AnsiString;
begin
  Result := IntToHex(PInt64(@d)^, 16);
end;

var
  i, j, k: Integer;
  a, b: Int64;
  fa, fb: Extended;
  d: Double;
  ds: array of Double;
  cur: Currency;
begin
  SetNlBE;
  for i := Low(Raws) to High(Raws) do
    for j := Low(Raws) to High(Raws) do
    begin
      a := Raws[i];
      b := Raws[j];
      fa := a;
      fb := b;
      if Abs(fa + fb) < Safe then
        Emit(['add', IntToStr(a), IntToStr(b), R(C(a) + C(b))]);
      if Abs(fa - fb) < Safe then
        Emit(['sub', IntToStr(a), IntToStr(b), R(C(a) - C(b))]);
      if Abs(fa * fb / 10000) < Safe then
        Emit(['mul', IntToStr(a), IntToStr(b), R(C(a) * C(b))]);
      if (b <> 0) and (Abs(fa * 10000 / fb) < Safe) then
        Emit(['div', IntToStr(a), IntToStr(b), R(C(a) / C(b))]);
    end;

  for i := Low(Raws) to High(Raws) do
    for j := Low(Ints) to High(Ints) do
    begin
      a := Raws[i];
      b := Ints[j];
      fa := a;
      fb := b;
      if Abs(fa * fb) < Safe then
        Emit(['muli', IntToStr(a), IntToStr(b), R(C(a) * b)]);
      if (b <> 0) and (Abs(fa / fb) < Safe) then
        Emit(['divi', IntToStr(a), IntToStr(b), R(C(a) / b)]);
    end;

  for i := Low(Raws) to High(Raws) do
  begin
    cur := C(Raws[i]);
    Emit(['round', IntToStr(Raws[i]), IntToStr(Round(cur))]);
    Emit(['trunc', IntToStr(Raws[i]), IntToStr(Trunc(cur))]);
    Emit(['int', IntToStr(Raws[i]), R(Int(cur))]);
    Emit(['frac', IntToStr(Raws[i]), R(Frac(cur))]);
  end;
  for k := -30 to 30 do
  begin
    cur := C(Int64(k) * 2500);
    Emit(['round', IntToStr(Int64(k) * 2500), IntToStr(Round(cur))]);
    Emit(['trunc', IntToStr(Int64(k) * 2500), IntToStr(Trunc(cur))]);
  end;

  { Doubles: whole numbers, decimal fractions a user types (1.005, 2.675,
    0.1 ...), tiny and large values, and some that lie on or next to a half
    unit. }
  SetLength(ds, 0);
  for k := -20 to 20 do
  begin
    SetLength(ds, Length(ds) + 4);
    ds[High(ds) - 3] := k;
    ds[High(ds) - 2] := k / 3;
    ds[High(ds) - 1] := k / 7 + 0.1;
    ds[High(ds)] := k * 1.005;
  end;
  for k := 0 to 199 do
  begin
    SetLength(ds, Length(ds) + 2);
    ds[High(ds) - 1] := k / 100;             { cents }
    ds[High(ds)] := -(k * 37 + 1) / 1000;    { thousandths }
  end;
  for k := 1 to 40 do
  begin
    SetLength(ds, Length(ds) + 3);
    ds[High(ds) - 2] := (k * 4 + 1) / 40000;  { quarter units: never near a tie }
    ds[High(ds) - 1] := 1 / (k * 1000.0);
    ds[High(ds)] := k * 12345.6789;
  end;
  { Halves of a unit: the double lies just above or below, or on, the tie. }
  for k := 0 to 7 do
  begin
    SetLength(ds, Length(ds) + 1);
    ds[High(ds)] := (k + 0.5) / 10000;
  end;
  { The same in double arithmetic: the nearest doubles to 0.00005, 0.00015 ... }
  for k := 0 to 9 do
  begin
    d := k + 0.5;
    d := d / 10000;
    SetLength(ds, Length(ds) + 1);
    ds[High(ds)] := d;
  end;
  SetLength(ds, Length(ds) + 12);
  ds[High(ds) - 11] := 0.5;
  ds[High(ds) - 10] := 2.5;
  ds[High(ds) - 9] := -2.5;
  ds[High(ds) - 8] := 1.00005;
  ds[High(ds) - 7] := 2.675;
  ds[High(ds) - 6] := 1e-5;
  ds[High(ds) - 5] := 4.9999e-5;
  ds[High(ds) - 4] := 922337203685477.0;
  ds[High(ds) - 3] := -922337203685477.0;
  ds[High(ds) - 2] := 123456789012.3456;
  ds[High(ds) - 1] := 0.30000000000000004;
  ds[High(ds)] := 1e14 / 3;
  for k := Low(ds) to High(ds) do
  begin
    d := ds[k];
    cur := d;
    Emit(['dbl', Bits(d), FloatToStr(d), R(cur)]);
  end;
end.
