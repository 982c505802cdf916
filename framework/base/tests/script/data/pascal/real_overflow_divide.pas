function Main : String;
var x, y, z : Double;
begin
  x := 1e308;
  y := 1e-10;
  z := x / y;
  Result := FloatToStr(z);
end;
