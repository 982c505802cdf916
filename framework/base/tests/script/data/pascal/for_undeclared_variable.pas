{ Ours: Undeclared identifier: 'k' }
{ Free Pascal: Identifier not found "k" }
function Main : String;
var i : Integer;
begin
  Result := '';
  for k := 1 to 3 do
    i := k;
end;
