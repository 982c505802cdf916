#!/usr/bin/env python3
"""Reads an invitation of a follow-up conversation with the calendar library
of the distribution and checks what a calendar program takes from it: one
event with its times, summary, organizer and attendees with their role and
participation status."""
import datetime
import sys

from icalendar import Calendar

with open(sys.argv[1], 'rb') as f:
    data = f.read()
calendar = Calendar.from_ical(data)
assert calendar['METHOD'] == 'REQUEST', calendar['METHOD']
assert calendar['VERSION'] == '2.0'
events = [c for c in calendar.walk('VEVENT')]
assert len(events) == 1, events
event = events[0]
assert str(event['UID']) == 'PERSONEELEVALUATIE-180001', event['UID']
assert event.decoded('DTSTART') == datetime.datetime(2026, 11, 16, 14, 0, 0), event.decoded('DTSTART')
assert event.decoded('DTEND') == datetime.datetime(2026, 11, 16, 15, 0, 0)
stamp = event.decoded('DTSTAMP')
assert stamp.utcoffset() == datetime.timedelta(0) and stamp.replace(tzinfo=None) == datetime.datetime(2026, 11, 10, 8, 30), stamp
assert str(event['SUMMARY']) == 'Functioneringsgesprek op 16/11/2026 : Functioneren, wiskunde; één', event['SUMMARY']
assert str(event['DESCRIPTION']) == 'Personeel opvolging: Functioneringsgesprek\nFunctioneren, wiskunde; één\nvervolg', event['DESCRIPTION']
assert str(event['ORGANIZER']) == 'MAILTO:katrien.vanacker@zonnedal.be', event['ORGANIZER']
assert str(event['STATUS']) == 'TENTATIVE'
attendees = event['ATTENDEE']
assert [str(a) for a in attendees] == ['MAILTO:sofie.martens@zonnedal.be', 'MAILTO:katrien.vanacker@zonnedal.be'], attendees
assert [a.params['CN'] for a in attendees] == ['Sofie Martens', 'Katrien Van Acker']
assert [a.params['PARTSTAT'] for a in attendees] == ['NEEDS-ACTION', 'NEEDS-ACTION']
assert [a.params['ROLE'] for a in attendees] == ['REQ-PARTICIPANT', 'CHAIR']
assert [a.params['RSVP'] for a in attendees] == ['False', 'False']
print('ok')
