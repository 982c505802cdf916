{ The start and the limit of a for loop are taken once, before the
  variable is set: the loop over the old n + 2 runs twelve times. }
var Calls : Integer;

function Limit(N : Integer) : Integer;
begin
  Calls := Calls + 1;
  Result := N;
end;

function Main : String;
var n, c, i : Integer;
begin
  n := 10;
  c := 0;
  for n := 1 to n + 2 do
    c := c + 1;
  Result := IntToStr(c);
  Calls := 0;
  c := 0;
  for i := Limit(3) downto Limit(1) do
    c := c * 10 + i;
  Result := Result + ' ' + IntToStr(c) + ' ' + IntToStr(Calls);
  c := 0;
  for i := 5 to 4 do
    c := 1;
  Result := Result + ' ' + IntToStr(c);
end;
