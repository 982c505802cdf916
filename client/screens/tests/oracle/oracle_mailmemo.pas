program oracle_mailmemo;

{ Vectors "mailmemo": a mail template as the comma text of the two items
  "subject=..." and "body=..." (the body's lines joined by CR LF), as
  TStringList writes it, and the two values read back by name.

  Fields: subject, body, comma text, subject read back, body read back. }

uses SysUtils, Classes;

{$I ../../../../framework/base/tests/tools/oracle_common.inc}

const
  Subjects: array[0..11] of AnsiString = ('Oudercontact', 'Rapport, 1ste trimester', 'Afwezig vandaag',
    'Uitnodiging "oudercontact"', '"', '', ' voorloopblanco', 'eind, "aanhalingen" en blanco ',
    'a,b', '[:LL_NAAM:] [:LL_VOORNAAM:]', 'tab'#9'teken', 'x""y');
  Bodies: array[0..4] of AnsiString = ('', 'Beste ouders', 'Beste ouders,'#13#10#13#10'Groeten',
    'Regel met "quote", komma'#13#10'tweede', '[:LL_NAAM:]');

var
  i, j: Integer;
  L, R: TStringList;
begin
  for i := 0 to High(Subjects) do
    for j := 0 to High(Bodies) do
    begin
      L := TStringList.Create;
      L.Add('subject=' + Subjects[i]);
      L.Add('body=' + Bodies[j]);
      R := TStringList.Create;
      R.CommaText := L.CommaText;
      Emit([Subjects[i], Bodies[j], L.CommaText, R.Values['Subject'], R.Values['BODY']]);
      R.Free;
      L.Free;
    end;
end.
