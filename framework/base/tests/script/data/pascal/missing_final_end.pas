{ Ours: 'END' expected but end of file found }
{ Free Pascal: Unexpected end of file }
{ Whole program: no main block follows. }
function Main : String;
begin
  if True then
  begin
    Result := 'x';
  end;
