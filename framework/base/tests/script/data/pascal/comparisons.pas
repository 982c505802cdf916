function YesNo(B : Boolean) : String;
begin
  if B then Result := 'j' else Result := 'n';
end;

function Main : String;
var i : Integer;
    x : Double;
    big : Int64;
    s : String;
begin
  i := 3;
  x := 3.0;
  big := 3;
  s := 'abc';
  Result := YesNo(i = x) + YesNo(i < 3.5) + YesNo(x >= i) + YesNo(big = i) + YesNo(big < x + 1)
    + YesNo(s < 'abd') + YesNo(s = 'abc') + YesNo('B' > 'A') + YesNo(s <> 'ABC')
    + YesNo((i > 2) and (x < 4)) + YesNo((i > 5) or (x < 1)) + YesNo(not (i = 3)) + YesNo((i > 1) xor (x > 1));
  { Evaluated from left to right, and only as far as needed. }
  i := 0;
  Result := Result + ' ' + YesNo((i <> 0) and (10 div i > 1)) + YesNo((i = 0) or (10 div i > 1));
end;
