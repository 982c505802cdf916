function Main : String;
var i : Integer;
    s : String;
begin
  s := '';
  for i := 1 to 2000 do
    s := s + IntToStr(i mod 10) + ';';
  Result := IntToStr(Length(s)) + ' ' + Copy(s, 1, 12) + ' ' + Copy(s, Length(s) - 5, 6);
end;
