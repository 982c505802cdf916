function Main : String;
var x, z : Double;
begin
  x := 1e308;
  z := x + x;
  Result := FloatToStr(z);
end;
