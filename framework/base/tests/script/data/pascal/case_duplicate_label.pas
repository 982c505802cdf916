{ Ours: Duplicate case label }
{ Free Pascal: duplicate case label }
function Main : String;
var i : Integer;
begin
  i := 2;
  case i of
    1: Result := 'een';
    2, 1: Result := 'twee';
  end;
end;
