Connect-ExchangeOnline -CertificateThumbPrint "A1B2C3D4E5F60718293A4B5C6D7E8F9012345678" -AppID "6f1c2b7e-93d4-4a58-b0e1-2c7d9a4e5f31" -Organization "zonnedal.onmicrosoft.com"
Set-Mailbox -Identity "secretariaat@zonnedal.be" -HiddenFromAddressListsEnabled $true
Write-Output "Tussentijdse status: lijn 1 van 1 verwerkt"
Disconnect-ExchangeOnline -Confirm:$false
Write-Output "Einde verwerking"
