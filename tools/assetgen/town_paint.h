#pragma once
// The painters the towns are drawn with: each draws one thing filling its box, in the
// sticker-book style (soft dark outline, flat bright fills). Look.a is the main colour, .b the
// second and .c the third; .variant picks a kind where a painter draws several.
#include "tools/assetgen/town_kit.h"

namespace assetgen::town {

#define TOWN_PAINTER(name) void name(cairo_t* cr, const Box& b, const Look& k)

// Plants and nature.
TOWN_PAINTER(treeRound);  // a leaves, b trunk; variant 1 fruit of colour c
TOWN_PAINTER(treePine);   // a needles; variant 1 snow on the tiers
TOWN_PAINTER(palmTree);   // a leaves
TOWN_PAINTER(cactus);     // a body, b flower
TOWN_PAINTER(bush);       // a leaves, b flowers (variant 1)
TOWN_PAINTER(flowerBig);  // a petals, b centre
TOWN_PAINTER(sunflower);
TOWN_PAINTER(mushroom);   // a cap
TOWN_PAINTER(rock);       // a stone
TOWN_PAINTER(cloudPuff);  // a cloud; variant 1 rain drops of colour b
TOWN_PAINTER(sunFace);
TOWN_PAINTER(moonFace);   // a moon
TOWN_PAINTER(starFace);   // a star
TOWN_PAINTER(planet);     // a body, b ring
TOWN_PAINTER(snowman);    // a scarf
TOWN_PAINTER(snowflake);  // a ice
TOWN_PAINTER(seashell);   // a shell
TOWN_PAINTER(starfish);   // a body
TOWN_PAINTER(coral);      // a coral
TOWN_PAINTER(seaweed);    // a weed
TOWN_PAINTER(volcano);
TOWN_PAINTER(campfire);
TOWN_PAINTER(hayBale);
TOWN_PAINTER(pumpkin);  // a skin; variant 1 a smiling face
TOWN_PAINTER(bone);
TOWN_PAINTER(eggSpotted);  // a shell, b spots

// Buildings and furniture.
TOWN_PAINTER(house);        // a wall, b roof, c door
TOWN_PAINTER(shopStall);    // a awning, b awning stripes, c goods
TOWN_PAINTER(castleTower);  // a stone, b roof, c flag
TOWN_PAINTER(tent);         // a canvas, b stripe
TOWN_PAINTER(igloo);
TOWN_PAINTER(lighthouse);     // a stripes
TOWN_PAINTER(windmill);       // a wall, b sails
TOWN_PAINTER(bench);          // a wood
TOWN_PAINTER(chair);          // a wood, b cushion
TOWN_PAINTER(tableCloth);     // a cloth, b checks
TOWN_PAINTER(lampPost);       // a post, b light
TOWN_PAINTER(sofa);           // a fabric, b cushions
TOWN_PAINTER(bed);            // a blanket, b pillow
TOWN_PAINTER(bookshelf);      // a wood
TOWN_PAINTER(blackboard);     // a frame
TOWN_PAINTER(slide);          // a slide, b ladder
TOWN_PAINTER(swingSet);       // a frame, b seat
TOWN_PAINTER(fountain);       // a stone, b water
TOWN_PAINTER(mailbox);        // a box
TOWN_PAINTER(trashBin);       // a bin
TOWN_PAINTER(fence);          // a wood
TOWN_PAINTER(signPost);       // a board
TOWN_PAINTER(beachUmbrella);  // a, b stripes
TOWN_PAINTER(sandcastle);     // a flag
TOWN_PAINTER(bucket);         // a bucket, b spade
TOWN_PAINTER(lifebuoy);       // a stripes
TOWN_PAINTER(anchor);         // a metal
TOWN_PAINTER(treasureChest);
TOWN_PAINTER(crown);         // a gold, b gems
TOWN_PAINTER(shield);        // a field, b band
TOWN_PAINTER(flagBanner);    // a flag, b pole
TOWN_PAINTER(giftBox);       // a box, b ribbon
TOWN_PAINTER(balloonBunch);  // a, b, c balloons
TOWN_PAINTER(kite);          // a, b
TOWN_PAINTER(ball);          // a, b, c panels
TOWN_PAINTER(backpack);      // a bag, b pocket
TOWN_PAINTER(bookStack);     // a, b, c covers
TOWN_PAINTER(trophy);        // a cup
TOWN_PAINTER(lantern);       // a frame, b light
TOWN_PAINTER(crate);         // a wood
TOWN_PAINTER(barrel);        // a wood
TOWN_PAINTER(telescope);     // a tube
TOWN_PAINTER(ferrisWheel);   // a frame, b, c cabins
TOWN_PAINTER(carousel);      // a roof, b stripes
TOWN_PAINTER(robot);         // a body, b eyes

// Vehicles.
TOWN_PAINTER(car);            // a body
TOWN_PAINTER(bus);            // a body
TOWN_PAINTER(truck);          // a cab, b load
TOWN_PAINTER(tractor);        // a body
TOWN_PAINTER(sailboat);       // a hull, b sail
TOWN_PAINTER(rocket);         // a body, b fins
TOWN_PAINTER(ufo);            // a saucer, b dome light
TOWN_PAINTER(train);          // a engine, b roof
TOWN_PAINTER(hotAirBalloon);  // a, b stripes
TOWN_PAINTER(bicycle);        // a frame
TOWN_PAINTER(sled);           // a wood
TOWN_PAINTER(submarine);      // a hull

// Food.
TOWN_PAINTER(cake);          // a icing, b sponge
TOWN_PAINTER(cupcake);       // a frosting, b wrapper
TOWN_PAINTER(iceCream);      // a, b scoops
TOWN_PAINTER(lollipop);      // a, b swirl
TOWN_PAINTER(donut);         // a icing
TOWN_PAINTER(candyWrapped);  // a sweet
TOWN_PAINTER(candyCane);     // a stripes
TOWN_PAINTER(fruit);         // a skin; variant 0 apple, 1 orange, 2 cherries, 3 pear, 4 strawberry
TOWN_PAINTER(watermelon);
TOWN_PAINTER(pizzaSlice);
TOWN_PAINTER(burger);
TOWN_PAINTER(hotdog);
TOWN_PAINTER(popcorn);      // a stripes
TOWN_PAINTER(cottonCandy);  // a candy
TOWN_PAINTER(bread);
TOWN_PAINTER(cheese);
TOWN_PAINTER(carrot);
TOWN_PAINTER(corn);
TOWN_PAINTER(gingerbread);
TOWN_PAINTER(mug);  // a mug, b drink
TOWN_PAINTER(cookie);
TOWN_PAINTER(fishBasket);  // a basket

// Animals and friends. `critter` is a four-legged animal seen from the side; variant: 0 dog,
// 1 cat, 2 pig, 3 cow, 4 sheep, 5 fox, 6 horse, 7 long-necked dinosaur, 8 elephant, 9 lion,
// 10 deer, 11 bear. a body, b belly or spots.
TOWN_PAINTER(critter);
// A bird; variant 0 chick, 1 duck, 2 penguin, 3 owl, 4 parrot, 5 hen. a body, b wing.
TOWN_PAINTER(bird);
TOWN_PAINTER(fish);       // a body, b stripes; variant 1 round puffer
TOWN_PAINTER(crab);       // a shell
TOWN_PAINTER(octopus);    // a body
TOWN_PAINTER(turtle);     // a shell, b skin
TOWN_PAINTER(whale);      // a body
TOWN_PAINTER(jellyfish);  // a bell
TOWN_PAINTER(frog);       // a skin
TOWN_PAINTER(snail);      // a shell
TOWN_PAINTER(butterfly);  // a, b wings
TOWN_PAINTER(bee);
TOWN_PAINTER(ladybug);   // a shell
TOWN_PAINTER(bunny);     // a fur
TOWN_PAINTER(teddy);     // a fur, b bow
TOWN_PAINTER(monkey);    // a fur
TOWN_PAINTER(trex);      // a skin, b belly
TOWN_PAINTER(alien);     // a skin
TOWN_PAINTER(snake);     // a, b bands
TOWN_PAINTER(owlNight);  // a feathers

#undef TOWN_PAINTER

}  // namespace assetgen::town
