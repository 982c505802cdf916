function Main : String;
var v, w : Variant;
begin
  v := Null;
  if VarIsNull(v) then
    Result := 'null'
  else
    Result := 'value';
  v := 2;
  w := v * 2.5;
  v := v + 1;
  Result := Result + ' ' + IntToStr(v) + ' ' + FloatToStr(w) + ' ' + VarToStr(v * 10);
  v := 'tekst';
  Result := Result + ' ' + v + IntToStr(Length(v));
end;
