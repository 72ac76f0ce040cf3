// Contacts at the end of a frame: lives lost, spheres picked up, touches tested.
#pragma once

void aplicarContatos();
