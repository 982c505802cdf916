function Main : String;
var x, y, z : Double;
begin
  x := 1.5;
  y := 0;
  z := x / y;
  Result := FloatToStr(z);
end;
