function Kind(N : Integer) : String;
begin
  case N of
    0: Result := 'nul';
    1, 5, 7, 9: Result := 'oneven';
    2..4: Result := 'klein';
    10..99: Result := 'twee cijfers';
  else
    Result := 'anders';
  end;
end;

function Main : String;
var i : Integer;
    c : Char;
begin
  Result := '';
  for i := -1 to 12 do
    Result := Result + Kind(i) + ',';
  c := 'b';
  case c of
    'a': Result := Result + 'A';
    'b'..'d': Result := Result + 'B-D';
  end;
end;
