{ After its loop the control variable is an ordinary variable again. }
function Main : String;
var i, s : Integer;
begin
  s := 0;
  for i := 1 to 4 do
    s := s + i;
  i := 100;
  Inc(i, s);
  Result := IntToStr(i);
end;
