{ Ours: Illegal assignment to for-loop variable "i" }
{ Free Pascal: Illegal assignment to for-loop variable "i" }
procedure Twice(var X : Integer);
begin
  X := X * 2;
end;

function Main : String;
var i : Integer;
begin
  Result := '';
  for i := 1 to 10 do
  begin
    Result := Result + IntToStr(i);
    Twice(i);
  end;
end;
