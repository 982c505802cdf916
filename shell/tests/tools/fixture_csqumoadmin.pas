program fixture_csqumoadmin;

{ Writes a settings file of the program ("CSQumoAdmin.ini") the way the
  Free Pascal runtime library writes ini files: booleans as 0 and 1, dates
  in the short date format (dd/mm/yyyy). The text goes to standard output;
  the shell's tests read it back. }

uses SysUtils, Classes, IniFiles;

var
  Ini: TMemIniFile;
  Lines: TStringList;
  i: Integer;
begin
  DefaultFormatSettings.ShortDateFormat := 'dd/mm/yyyy';
  DefaultFormatSettings.DateSeparator := '/';
  Ini := TMemIniFile.Create('');
  Lines := TStringList.Create;
  try
    Ini.FormatSettings := DefaultFormatSettings;
    Ini.WriteBool('CSQumoAdmin', 'GebruikSysteemDatum', False);
    Ini.WriteBool('CSQumoAdmin', 'GebruikSysteemDatumBijAanmelden', False);
    Ini.WriteDate('CSQumoAdmin', 'WerkDatum', EncodeDate(2024, 3, 15));
    Ini.WriteInteger('CSQumoAdmin', 'TypeSchool', 0);
    Ini.WriteBool('CSQumoAdmin', 'GebruikKlasGroepen', False);
    Ini.WriteBool('CSQumoAdmin', 'DeeltijdsOnderwijs', True);
    Ini.WriteInteger('CSQumoAdmin', 'DefaultISID', 2);
    Ini.WriteBool('CSQumoAdmin', 'ShowJarigeLLN', True);
    Ini.WriteDate('CSQumoAdmin', 'LastLLJarigeDate', EncodeDate(2025, 9, 1));
    Ini.WriteInteger('CSQumoAdmin', 'Zerozukleur', 255);
    Ini.WriteInteger('LLOpvolgFoto', 'TimerInterval', 9);
    Ini.WriteInteger('Afwezigheden', 'AfwOrientatie', 2);
    Ini.WriteBool('Afwezigheden', 'AfwOverschrijven', False);
    Ini.WriteString('AfwKalenderFont', 'AfwFontName', 'Arial');
    Ini.WriteBool('AfwKalenderFont', 'AfwFontStyleBold', True);
    Ini.WriteBool('InstKleuren', 'UseColors', True);
    Ini.WriteInteger('InstKleuren', 'Count', 2);
    Ini.WriteString('InstKleuren', 'Kleur0', '1,255');
    Ini.WriteString('InstKleuren', 'Kleur1', '7');
    Ini.WriteString('General', 'ModuleFormPos', '100x');
    Ini.WriteString('General', 'ModuleFormSize', '640x480');
    Ini.WriteInteger('General', 'ModuleFormState', 0);
    Ini.WriteBool('General', 'ShowDockTabs', False);
    Ini.WriteString('Global', 'HelpDir', '');
    Ini.WriteBool('Global', 'ClickATell', False);
    Ini.WriteString('Global', 'ScannerID', 'lezer-3');
    Ini.WriteBool('Messages', 'Disabled', True);
    Ini.WriteBool('Skin', 'UseSkin', True);
    Ini.WriteString('Skin', 'Skin', 'Fusion');
    Ini.WriteBool('Menu', 'ShowRibbon', True);
    Ini.WriteBool('Debug', 'ShowParamFieldsID', True);
    Ini.WriteBool('Client', 'ExportGegevens', False);
    Ini.GetStrings(Lines);
    for i := 0 to Lines.Count - 1 do
      WriteLn(Lines[i]);
  finally
    Lines.Free;
    Ini.Free;
  end;
end.
