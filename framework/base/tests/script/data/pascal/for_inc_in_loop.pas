{ Ours: Illegal assignment to for-loop variable "i" }
{ Free Pascal: Illegal assignment to for-loop variable "i" }
function Main : String;
var i : Integer;
begin
  Result := '';
  for i := 1 to 10 do
    Inc(i);
end;
