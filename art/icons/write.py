import banners
import controls
import emblems
import interface
import items
import logo
import rewards
from svg import CONTENT

for module in (interface, items, emblems, rewards, banners, logo, controls):
    for path, drawing in module.drawings():
        (CONTENT / path).parent.mkdir(parents=True, exist_ok=True)
        (CONTENT / path).write_text(drawing + "\n")
    print(f"wrote {module.__name__}")
