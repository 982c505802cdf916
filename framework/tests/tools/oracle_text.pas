program oracle_text;

uses SysUtils;

{$I oracle_common.inc}

begin
  SetNlBE;
end.
