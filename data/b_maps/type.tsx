<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="type" tilewidth="32" tileheight="32" tilecount="6" columns="6">
 <image source="type.png" width="192" height="32"/>
 <tile id="0"><properties><property name="gold" type="int" value="10"/><property name="type" type="string" value="sword"/></properties></tile>
 <tile id="1"><properties><property name="gold" type="int" value="12"/><property name="type" type="string" value="hammer"/></properties></tile>
 <tile id="2"><properties><property name="gold" type="int" value="12"/><property name="type" type="string" value="gun"/></properties></tile>
 <tile id="3"><properties><property name="gold" type="int" value="10"/><property name="type" type="string" value="bow"/></properties></tile>
 <tile id="4"><properties><property name="gold" type="int" value="15"/><property name="type" type="string" value="mage"/></properties></tile>
 <tile id="5"><properties><property name="gold" type="int" value="15"/><property name="type" type="string" value="knight"/></properties></tile>
</tileset>
