{ Ours: Duplicate case label }
{ Free Pascal: duplicate case label }
function Main : String;
var i : Integer;
begin
  i := 4;
  case i of
    1..5: Result := 'laag';
    5..9: Result := 'hoog';
  end;
end;
