program oracle_componenttext;

uses SysUtils, Classes;

{$I oracle_common.inc}

begin
  SetNlBE;
end.
