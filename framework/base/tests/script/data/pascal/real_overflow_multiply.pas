function Main : String;
var x, y, z : Double;
begin
  x := 1e300;
  y := 1e10;
  z := x * y;
  Result := FloatToStr(z);
end;
