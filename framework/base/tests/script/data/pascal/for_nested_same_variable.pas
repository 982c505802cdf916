{ Ours: Illegal assignment to for-loop variable "i" }
{ Free Pascal: Illegal assignment to for-loop variable "i" }
function Main : String;
var i : Integer;
begin
  Result := '';
  for i := 1 to 3 do
    for i := 1 to 2 do
      Result := Result + 'x';
end;
