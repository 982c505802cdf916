function Main : String;
var s, t : String;
    i : Integer;
begin
  s := 'Pascal';
  t := '';
  for i := Length(s) downto 1 do
    t := t + s[i];
  s[1] := 'p';
  Result := t + ' ' + s + ' ' + Copy(s, 2, 3) + ' ' + IntToStr(Pos('ca', s)) + ' ' + UpperCase(s) + ' '
    + LowerCase('ABC') + ' [' + Trim('  x  ') + '] ' + StringOfChar('-', 3) + ' ' + QuotedStr('it''s');
  Delete(s, 2, 3);
  Insert('XY', s, 2);
  Result := Result + ' ' + s + ' ' + IntToStr(Ord('A')) + Chr(66) + ' ' + Format('%d|%5.2f|%s|%x', [42, 3.14159, 'z', 255]);
  Result := Result + ' ' + IntToStr(CompareStr('a', 'b')) + ' ' + IntToStr(StrToInt('-12') * 2) + ' ' + FloatToStr(StrToFloat('1,25') * 2);
end;
