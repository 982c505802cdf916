procedure Swap(var A, B : Integer);
var T : Integer;
begin
  T := A;
  A := B;
  B := T;
end;

procedure Append(var S : String; const Piece : String);
begin
  S := S + Piece;
end;

procedure Twice(var S : String);
begin
  Append(S, S);
end;

procedure Split(X : Double; out Whole : Integer; out Rest : Double);
begin
  Whole := Trunc(X);
  Rest := X - Whole;
end;

procedure Untouched(N : Integer);
begin
  N := N + 1;
end;

var Total : Integer;

procedure AddToTotal(var N : Integer);
begin
  N := N + 5;
end;

function Main : String;
var a, b, w : Integer;
    s : String;
    r : Double;
begin
  a := 1;
  b := 2;
  Swap(a, b);
  s := 'ab';
  Twice(s);
  Twice(s);
  Split(7.25, w, r);
  Untouched(a);
  Total := 10;
  AddToTotal(Total);
  Result := IntToStr(a) + IntToStr(b) + ' ' + s + ' ' + IntToStr(w) + ' ' + FloatToStr(r) + ' ' + IntToStr(Total);
end;
