function Main : String;
var i, j : Integer;
begin
  j := 0;
  i := 10 div j;
  Result := IntToStr(i);
end;
