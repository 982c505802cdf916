{ Growing by a factor per pass: the pass that leaves the range raises. }
function Main : String;
var x : Double;
    i : Integer;
begin
  x := 1;
  Result := '';
  for i := 1 to 400 do
  begin
    x := x * 10;
    if i mod 100 = 0 then
      Result := Result + FloatToStr(x) + ' ';
  end;
end;
