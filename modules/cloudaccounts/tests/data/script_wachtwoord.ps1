Import-Module MSOnline
$Username = "beheer.powershell@demoschool.onmicrosoft.com"
$Password = Get-Content "C:\Qumo\Powershell\demoschool.cred" | ConvertTo-SecureString
$UserCredential = New-Object System.Management.Automation.PSCredential $Username, $Password
$O365Session = New-PSSession –ConfigurationName Microsoft.Exchange -ConnectionUri https://outlook.office365.com/powershell -Credential $UserCredential -Authentication Basic -AllowRedirection
Import-PSSession $O365Session -AllowClobber
Connect-MsolService –Credential $UserCredential
New-DistributionGroup -Name "Ouders klas 1A" -Alias "ouders.1a" -PrimarySmtpAddress "ouders.1a@zonnedal.be"
Write-Output "Tussentijdse status: lijn 1 van 3 verwerkt"
Update-DistributionGroupMember -Identity "ouders.1a@zonnedal.be" -Members "katrien.vanacker@zonnedal.be" -Confirm:$false
Write-Output "Tussentijdse status: lijn 2 van 3 verwerkt"
Set-DistributionGroup -Identity "ouders.1a@zonnedal.be" -ModerationEnabled $true -ModeratedBy "katrien.vanacker@zonnedal.be"
Write-Output "Tussentijdse status: lijn 3 van 3 verwerkt"
Remove-PSSession $O365Session
Write-Output "Einde verwerking"
