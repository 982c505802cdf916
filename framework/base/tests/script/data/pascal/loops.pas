function Main : String;
var i, j, n : Integer;
begin
  Result := '';
  n := 0;
  while n < 100 do
  begin
    n := n + 7;
    if n mod 3 = 0 then
      Continue;
    if n > 50 then
      Break;
    Result := Result + IntToStr(n) + ',';
  end;
  i := 1;
  repeat
    i := i * 3;
  until i > 200;
  Result := Result + ' ' + IntToStr(i) + ' ';
  for i := 1 to 4 do
    for j := i downto 1 do
      if (i + j) mod 2 = 0 then
        Result := Result + IntToStr(i * 10 + j) + ' ';
end;
