function Main : String;
var a, b : Integer;
    x, y : Double;
    big : Int64;
begin
  a := 17;
  b := -5;
  Result := IntToStr(a + b * 3 - -1) + ' ' + IntToStr(a div b) + ' ' + IntToStr(a mod b) + ' '
    + IntToStr(-a div 4) + ' ' + IntToStr(-a mod 4) + ' ' + IntToStr((1 shl 10) + (1024 shr 3)) + ' '
    + IntToStr(a and 12) + ' ' + IntToStr(a or 12) + ' ' + IntToStr(a xor 12);
  x := 2.5;
  y := a / 4;
  Result := Result + ' ' + FloatToStr(y) + ' ' + FloatToStr(x * a - y) + ' ' + FloatToStr(a / 3)
    + ' ' + FloatToStr(0.1 + 0.2) + ' ' + FloatToStr(x / 1e6);
  big := 3000000000;
  big := big * 3 + a;
  Result := Result + ' ' + IntToStr(big) + ' ' + IntToStr(big div a) + ' ' + IntToStr(big mod 1000);
  Result := Result + ' ' + IntToStr(Round(2.5)) + ' ' + IntToStr(Round(3.5)) + ' ' + IntToStr(Round(-2.5))
    + ' ' + IntToStr(Trunc(-7.9)) + ' ' + IntToStr(Trunc(x * 3));
end;
